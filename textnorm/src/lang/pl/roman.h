#pragma once

// The Roman numerals I to XXII that the Polish grammar reads after or before a context word.

#include <array>
#include <string_view>

namespace talvex_textnorm::lang::pl {

// Entry n - 1 is the numeral of n.
constexpr std::array<std::string_view, 22> ROMAN_NUMERALS = {
    "I",   "II",   "III",   "IV",  "V",  "VI",  "VII",  "VIII", "IX",  "X",   "XI",
    "XII", "XIII", "XIV",   "XV",  "XVI", "XVII", "XVIII", "XIX", "XX", "XXI", "XXII",
};

}  // namespace talvex_textnorm::lang::pl
