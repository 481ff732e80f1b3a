#pragma once

// The Thai readings of the categories the union recognises: each takes the written span
// (UTF-8) and gives Thai words without blanks, or no reading.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace talvex_textnorm::lang::th {

// Words with the weight (millionths) of the form that gave them.
struct Reading {
    std::string words;
    int64_t     weight;
};
using Readings = std::vector<Reading>;

// `s` without one blank at its end or at its start.
inline std::string_view drop_trailing_blank(std::string_view s) {
    return !s.empty() && s.back() == ' ' ? s.substr(0, s.size() - 1) : s;
}
inline std::string_view drop_leading_blank(std::string_view s) {
    return !s.empty() && s.front() == ' ' ? s.substr(1) : s;
}

namespace decimal {
// Whole part, "จุด", the digits after the first "." one by one.
std::optional<std::string> positive(std::string_view text);
// `positive` with an optional minus sign.
std::optional<std::string> decimal(std::string_view text);
}  // namespace decimal

namespace fraction {
// A slash fraction, a mixed number or a vulgar fraction character; zero is refused.
std::optional<std::string> fraction(std::string_view text);
}  // namespace fraction

namespace measure {
// The number part before the unit key that ends `text`, and the unit's words.
std::optional<std::pair<std::string_view, std::string>> unit(std::string_view text);
// The bytes of that number part alone, up to a scale word after its digits (2 ล้านกม.).
std::optional<size_t> number_bytes(std::string_view text);
// Where the scale word after the digits of a number part begins (the ล of "1.5 ล้าน").
std::optional<size_t> scale_start(std::string_view number);
// A number and one unit.
std::optional<Reading> single(std::string_view text);
// Whether `c` is a sign said before an amount ("~", "±", "≥").
bool sign_opens(char32_t c);
// Single measures, fractions of a unit, approximate and plus-minus amounts, ranges.
Readings parse(std::string_view text);
// A coordinate in degrees, minutes and seconds and its direction (13°04′N), or an angle in
// degrees and minutes without one (12°34′56″).
std::optional<std::string> coordinate(std::string_view text);
// A power of a number written with superscript digits (10⁶).
std::optional<std::string> superscript_power(std::string_view text);
// Every unit key, for the words that may follow a number.
std::vector<std::string> keys();
}  // namespace measure

namespace date {
std::optional<std::string> day(std::string_view text);
// The full name of month 1 to 12 written as one or two digits.
std::optional<std::string> month_num(std::string_view text);
std::optional<std::string> four(std::string_view text);
std::optional<std::string> era(std::string_view text);
// Full names and abbreviations of the months, in month order: (full, abbreviation).
const std::vector<std::pair<std::string, std::string>> & months();
}  // namespace date

namespace time {
// Whether `text` is a clock time, and its cost.
std::optional<int64_t> clock_cost(std::string_view text);
std::optional<Reading> clock(std::string_view text);
// The left side of a range of two times: "08.30" before "16.30 น." takes the Thai hour mark too.
std::string range_left(std::string_view left, std::string_view right);
// The words of a chosen time candidate; RANGE_COST reads a range of two times.
std::optional<std::string> render(std::string_view text, int64_t cost);
inline constexpr int64_t RANGE_COST = 1020000;
// A time zone and its offset ("UTC+7", "UTC+5:30"): the zone's letters, plus or minus and the
// hours and minutes of the offset.
std::optional<std::string> zone_offset(std::string_view text);
}  // namespace time

namespace money {
// An amount of 1 to 18 digits without commas and one currency form: the currency name.
std::optional<std::pair<std::string_view, std::string>> simple_parts(std::string_view text);
std::optional<std::string> render_simple(std::string_view text);
// Every reading of an amount with a currency, with its weight offset.
Readings positive(std::string_view text);
// Whether some currency form written before an amount begins with `c`.
bool begins_prefix(char32_t c);
// Whether `text` ends with a currency marker.
bool ends_with_marker(std::string_view text);
// Currency words written after an amount, for the words that may follow a number.
std::vector<std::string> thai_suffixes();
}  // namespace money

namespace electronic {
// Separator words, each between blanks: "-", "_".
inline constexpr std::string_view SEPARATORS[] = {" ขีด ", " อันเดอร์สโกร "};
inline constexpr std::string_view DOT = " ดอท ";
inline constexpr std::string_view SLASH = " สแลช ";
inline constexpr std::string_view COLON = " โคลอน ";
// One piece: ASCII letters as written, or ASCII digits read one by one.
std::optional<std::string> run(std::string_view text);
// Pieces joined by "-" and "_" (and "." when `dots`), each separator spoken.
std::optional<std::string> body(std::string_view text, bool dots);
// The readings of a name that ends in a known domain ending, one per ending it ends in.
std::vector<std::string> domain(std::string_view text);
// A host name: its "."-separated pieces joined by " ดอท ".
std::optional<std::string> host(std::string_view text);
}  // namespace electronic

namespace other {
// The name of every digit (ASCII or Thai) of `chars`, other code points skipped.
std::vector<std::string> telephone_digits(std::u32string_view chars);
}  // namespace other

}  // namespace talvex_textnorm::lang::th
