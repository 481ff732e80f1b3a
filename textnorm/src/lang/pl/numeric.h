#pragma once

// Polish readings of number-shaped text: grouped integers, digits, decimals, signed and
// approximate values, percentages, ranges, ratios, sums, equations, powers and fractions.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::pl {

// Words and the reading weight the branch adds to its base weight (× 1 000 000).
struct Reading {
    std::string text;
    double      weight = 0.0;
};
using Readings = std::vector<Reading>;

namespace numeric {

// The sign prefix of `text`: the prefix word and the rest to read.
struct Signed {
    std::string_view word;  // "", "minus ", "około " or "plus minus "
    std::string_view rest;
};
Signed sign_prefix(std::string_view text);

// A plain or grouped integer (groups after ' ' or U+00A0, and '.' when `allow_dot`).
std::optional<std::string> grouped(std::string_view text, bool feminine, bool genitive, bool allow_dot);
// The value of a plain or grouped integer (separators '.', ' ', U+00A0).
std::optional<uint64_t> grouped_value(std::string_view text, bool below_2000);
// The digits read one by one.
std::optional<std::string> digits(std::string_view text);
// One decimal number with a comma (weight 0) or a dot (weight 0.2).
std::optional<Reading> decimal_core(std::string_view text);

Readings card(std::string_view text);
Readings decimal(std::string_view text);
Readings fraction(std::string_view text);

// Whether `c` is one of the 18 vulgar fraction characters.
bool is_vulgar_fraction(char32_t c);

}  // namespace numeric

}  // namespace talvex_textnorm::lang::pl
