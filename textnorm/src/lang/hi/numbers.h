#pragma once

// Hindi number words in the Indian grouping: digit words, the words of 10 to 99, and the
// scale words सौ, हज़ार, लाख, करोड़, अरब, खरब, नील, पद्म and शंख, each reading with the cost
// that steers the choice between readings and finds a reading again by its weight.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace talvex_textnorm::lang::hi::numbers {

// A reading: the words joined by single spaces (empty in the candidate pass) and its cost.
using Reading = std::pair<std::string, int64_t>;
using Readings = std::vector<Reading>;

// The word of one digit character, if it is one.
std::optional<std::string_view> digit(char32_t c);
// The word of one digit (cost 0) or of a same-script pair of 10 to 99 (cost -100000).
std::optional<std::pair<std::string_view, int64_t>> small_word(std::u32string_view chars);
// The word of a two-digit pair in one script, 10 to 99, at cost -100000.
std::optional<Reading> small(std::u32string_view pair);
// Calls `step` with the words and cost of every reading of 1 to 19 digit characters.
void for_each_recipe(std::string_view text,
                     const std::function<void(const std::vector<std::string_view> &, int64_t)> & step);
// The same with the words joined (an empty text in the candidate pass).
void for_each_graph(std::string_view text, const std::function<void(const std::string &, int64_t)> & step);
// Every reading of `text` as a list.
Readings readings(std::string_view text);
// The digit words of a non-empty all-digit text (empty in the candidate pass).
std::optional<std::string> digitwise(std::string_view text);
// The readings of a code: digit by digit from four digits on, as a number below.
Readings code_num(std::string_view text);
// Four digits read as hundreds, as years are ("1950" उन्नीस सौ पचास).
std::optional<Reading> hundreds_as_thousand(std::string_view text);

}  // namespace talvex_textnorm::lang::hi::numbers
