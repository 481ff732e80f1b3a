#pragma once

// Romanian ordinals from 1 to 1000 with their article, in the masculine (gender 0) or the
// feminine (any other gender).

#include <cstdint>
#include <optional>
#include <string>

namespace talvex_textnorm::lang::ro::ordinal {

std::optional<std::string> ordinal_words(uint64_t n, uint8_t gender);

}  // namespace talvex_textnorm::lang::ro::ordinal
