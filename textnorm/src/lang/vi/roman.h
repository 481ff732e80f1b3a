#pragma once

// Roman numerals in canonical form, all upper or all lower case.

#include <optional>
#include <string_view>

namespace talvex_textnorm::lang::vi::roman {

// The value from 1 to 3999, or nothing for mixed case, other letters or a numeral
// that is not written the canonical way (IIII, VX, IC).
std::optional<int> parse_roman(std::string_view text);

}  // namespace talvex_textnorm::lang::vi::roman
