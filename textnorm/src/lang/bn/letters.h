#pragma once

// The Bengali names of the Latin letters, shared by the electronic and serial taggers.

#include <optional>
#include <string_view>

namespace talvex_textnorm::lang::bn {

// The name of an ASCII letter of either case.
std::optional<std::string_view> latin_letter_name(char32_t c);

}  // namespace talvex_textnorm::lang::bn
