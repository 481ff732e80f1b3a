#pragma once

// Written Tamil ordinals (3rd, 3-ஆவது, ௨௧வது) and the Tamil ordinal words.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::ta::ordinal {

// The ordinal words of 1 to 99, indexed by value minus 1, read once from embedded text.
const std::vector<std::string> & ordinals();

// The value of digits followed by an ordinal ending, or none.
std::optional<uint64_t> value(std::string_view text);
// The ordinal words of n (at least 1); `combining` for the part after a larger unit.
std::string number(uint64_t n, bool combining);

}  // namespace talvex_textnorm::lang::ta::ordinal
