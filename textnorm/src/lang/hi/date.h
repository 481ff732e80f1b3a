#pragma once

// Hindi dates: years in digits or in words, eras, centuries, decades, year ranges, years
// with a prefix or suffix word, numeric dates and dates with a month name; the day, month
// and year readers they are built from, and the tests the candidate driver asks.

#include "../../lattice.h"
#include "numbers.h"
#include "trie.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace talvex_textnorm::lang::hi::date {

std::optional<std::pair<std::string_view, int64_t>> parse_day(std::string_view text);
std::optional<std::string_view> parse_month(std::string_view text);
std::optional<numbers::Reading> year_spoken(std::string_view text);
numbers::Readings date_number(std::string_view text);
bool verbalized_year(std::string_view text);
bool starts_month(std::string_view text, bool whole_may_be_key);
// Some word that may begin a date begins `text`.
bool possible_start(std::string_view text);

// The characters besides digits that a date span may end with.
const std::unordered_set<char32_t> & date_ends();
// The words that may follow the digits of a date.
const trie::Trie & numeric_lexemes();
// The characters a date's digits may stand among.
bool is_date_char(char32_t c);

void classify(std::string_view span, size_t end, std::vector<lattice::Candidate> & out);

}  // namespace talvex_textnorm::lang::hi::date
