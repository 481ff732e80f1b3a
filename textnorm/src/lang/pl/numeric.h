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
    std::string_view word;  // "", "minus ", "plus ", "około ", "mniej niż " and the like
    std::string_view rest;
    bool             genitive = false;  // the word governs the genitive ("około pięciu")
};
Signed sign_prefix(std::string_view text);

// The most bytes other than ASCII digits that a reading below holds: they bound the scans.
constexpr size_t MAX_SIGN_BYTES = 4;          // "≈ " or "≤ "
constexpr size_t MAX_GROUPED_NON_DIGITS = 10;  // five U+00A0 between six groups
// A grouped number reads at most 18 digits; no longer text reads as one.
constexpr size_t MAX_GROUPED_BYTES = 18 + MAX_GROUPED_NON_DIGITS;
// A percent range "1 000,5–2 000,5 %": two decimals of a grouped whole and a comma, a dash
// of 3 bytes, a blank and the percent sign (a signed decimal or percentage holds less).
constexpr size_t MAX_DECIMAL_NON_DIGITS = 2 * (MAX_GROUPED_NON_DIGITS + 1) + 3 + 2;
// A sign, a grouped whole, a blank and a fraction character of 3 bytes.
constexpr size_t MAX_FRACTION_NON_DIGITS = MAX_SIGN_BYTES + MAX_GROUPED_NON_DIGITS + 1 + 3;

// A plain or grouped integer (groups after ' ' or U+00A0, and '.' when `allow_dot`).
std::optional<std::string> grouped(std::string_view text, bool feminine, bool genitive, bool allow_dot);
// `grouped` of an amount before a currency or a unit, where four digits are no year: its genitive
// of 2000 to 9999 is declined too ("do 5000 zł" do pięciu tysięcy złotych).
std::optional<std::string> grouped_before_unit(std::string_view text, bool feminine, bool genitive);
// The value of a plain or grouped integer (separators '.', ' ', U+00A0); with `genitive`,
// only one that has a genitive reading.
std::optional<uint64_t> grouped_value(std::string_view text, bool genitive);
// The digits read one by one.
std::optional<std::string> digits(std::string_view text);
// One decimal number with a comma (weight 0) or a dot (weight 0.2); with `genitive` both its
// parts in the genitive where they have one ("do 2,5 %" do dwóch przecinek pięciu procent).
std::optional<Reading> decimal_core(std::string_view text, bool genitive = false);

Readings card(std::string_view text);
Readings decimal(std::string_view text, bool genitive = false);
Readings fraction(std::string_view text);

// Whether `c` is one of the 18 vulgar fraction characters.
bool is_vulgar_fraction(char32_t c);

}  // namespace numeric

}  // namespace talvex_textnorm::lang::pl
