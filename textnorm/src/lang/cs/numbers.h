#pragma once

// Czech numbers as written: plain and digit-grouped integers, signs, range dashes,
// decimals, common fractions, percentages and per-mille values.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace talvex_textnorm::lang::cs {

// Spoken words with the extra cost (1.0 for 1000000 millionths) a reader gives them.
struct Reading {
    std::string words;
    double      cost = 0.0;

    bool operator==(const Reading & other) const { return words == other.words && cost == other.cost; }
};
using Readings = std::vector<Reading>;

// Appends `reading` unless an equal one (same words, same cost) is there.
void add_reading(Readings & list, Reading reading);

// `text` less one ASCII space at its end / start.
std::string_view less_trailing_blank(std::string_view text);
std::string_view less_leading_blank(std::string_view text);

// The blank-separated keys of a table cell.
std::vector<std::string> table_keys(std::string_view cell);
// The value of one or two ASCII digits.
std::optional<uint64_t> small_value(std::string_view text);

}  // namespace talvex_textnorm::lang::cs

namespace talvex_textnorm::lang::cs::numbers {

// A non-negative integer in ASCII digits, plain or in groups of three after a blank,
// '.', U+00A0 or U+202F.
std::optional<std::string> unsigned_words(std::string_view text);
// An integer with an optional leading '-' or U+2212.
std::optional<std::string> cardinal(std::string_view text);
// Every (left, right) split of `text` at a range dash that is not its first character,
// left to right, each side less one blank next to the dash.
std::vector<std::pair<std::string_view, std::string_view>> split_range(std::string_view text);

// A number with one decimal comma or point; a point costs 0.1.
std::optional<Reading> decimal(std::string_view text);
// `cardinal` at no cost, else `decimal`.
std::optional<Reading> number_weighted(std::string_view text);
// Two integers joined by one '/' ("123/2024"): the left words, "lomeno" and the right words.
std::optional<std::string> slashed(std::string_view text);
// `decimal`, else fractions, mixed numbers, percentages and per-mille values.
std::optional<Reading> decimal_full(std::string_view text);

// The fraction table: written form and reading, the 18 characters first.
struct Fraction {
    std::string_view key;
    std::string_view words;
};
extern const std::vector<Fraction> FRACTIONS;
// A whole number and a fraction: «1 1/2» jeden a půl, «2 1/2» dva a půl (dvě a půl with
// `feminine`), «1 3/4» jedna a tři čtvrtiny.
std::string mixed(uint64_t whole, const Fraction & fraction, bool feminine);

// The fixed words of a lone percentage 1 to 4 ("jedno procento" ...), or none.
std::optional<std::string_view> small_percent(std::string_view body);

}  // namespace talvex_textnorm::lang::cs::numbers
