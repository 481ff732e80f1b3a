#pragma once

// Telugu plain numbers: cardinals (sign, comma grouping, leading zeros), decimals (also
// before a quantity word such as "లక్షలు"), fractions (slash, glyphs, mixed numbers and the
// words for a half, a quarter and three quarters) and ordinals ("5వ").

#include "../../lattice.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace talvex_textnorm::lang::te::numeric {

constexpr int32_t CARDINAL_ID = 1;
constexpr int32_t DECIMAL_ID = 2;
constexpr int32_t FRACTION_ID = 3;
constexpr int32_t ORDINAL_ID = 4;

// The endings of an ordinal after its digits: Telugu "వ" and the English ones (21st).
inline constexpr std::string_view ORDINAL_ENDINGS[] = {"వ", "st", "nd", "rd", "th"};

// The words that may follow a number, in the order they are tried; none ends another.
extern const std::vector<std::string_view> QUANTITY_WORDS;
// The last characters of the quantity words.
bool quantity_end(char32_t c);
bool is_quantity(std::string_view word);

void classify(std::string_view text, size_t end, std::vector<lattice::Candidate> & out);
void classify_cardinal(std::string_view text, size_t end, std::vector<lattice::Candidate> & out);
void classify_decimal(std::string_view text, size_t end, std::vector<lattice::Candidate> & out);
void classify_fraction(std::string_view text, size_t end, std::vector<lattice::Candidate> & out);

// The digits of a number grouped by commas in threes or in the Indian way (1,23,45,678).
std::optional<std::string> valid_grouping(std::string_view text);
// 1 to 18 digits without a leading zero, or one digit.
bool valid_cardinal(std::string_view digits);
// The digits of a count before a scale word ("5 కోట్లు", "1,500 కోట్లు"): a cardinal, or a
// grouped one without its commas.
std::optional<std::string> quantity_count(std::string_view number);

// How a digit string is read as a cardinal, and what that costs above the plain reading.
struct CardinalRecipe {
    std::string text;
    int64_t     extra = 0;
    bool        grouped = false;
    bool        leading_zero = false;

    std::string render() const;
};
std::optional<CardinalRecipe> cardinal_recipe(std::string_view text);

// The words of a number inside a fraction and the extra cost of its reading.
std::optional<std::pair<std::string, int64_t>> fraction_cardinal(std::string_view text);

// The word of a half or a quarter ("1/2", "¾"), or nothing.
std::optional<std::string_view> quarter_word(std::string_view text);

}  // namespace talvex_textnorm::lang::te::numeric
