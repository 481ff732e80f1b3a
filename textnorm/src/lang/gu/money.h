#pragma once

// Gujarati money: the currency tables (plural and singular names), the rate endings, the
// indexes and character sets the dispatcher gates money with, and the money tagger.

#include "../../lattice.h"

#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace talvex_textnorm::lang::gu::money {

std::string_view plural_text();
std::string_view singular_text();

struct Currency {
    std::string_view key;
    std::string_view name;
    bool             singular = false;
};

// The currency rows (plural first, then singular) and, for a first or last character,
// the positions of the rows whose key begins or ends with it.
struct CurrencyIndex {
    std::vector<Currency>                               rows;
    std::unordered_map<char32_t, std::vector<uint32_t>> by_first;
    std::unordered_map<char32_t, std::vector<uint32_t>> by_last;

    const std::vector<uint32_t> & starting(char32_t c) const;
    const std::vector<uint32_t> & ending(char32_t c) const;
};
const CurrencyIndex & currencies();

// The rate endings ("/કલાક" → "પ્રતિ કલાક", ...) filed under their last character.
using RateEnding = std::pair<std::string_view, std::string_view>;
const std::vector<RateEnding> & rate_endings(char32_t last);

// The first characters of the currency keys, ascending, without repeats.
const std::vector<char32_t> & initials();
bool possible_start(char32_t c);
// Whether money may hold `c`, and end with it.
bool possible_char(char32_t c);
bool possible_end(char32_t c);

// Whether `text` begins (ends) with a currency key.
bool begins_with_currency(std::string_view text);
bool ends_with_currency_or_rate(std::string_view text);

// The money candidates of a span.
void classify(std::string_view text, size_t end, std::vector<lattice::Candidate> & out);

}  // namespace talvex_textnorm::lang::gu::money
