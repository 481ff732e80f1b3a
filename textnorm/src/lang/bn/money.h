#pragma once

// The Bengali money tagger: a currency symbol or code before or after an amount, with a
// sign, a minor amount, a scale word or letter, a per-unit suffix, or a range.

#include "../../lattice.h"
#include "date.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace talvex_textnorm::lang::bn::money {

struct Tables {
    date::Pairs currencies;  // (key, name), longest key first
    std::unordered_map<char32_t, date::Pairs> by_first;
    std::unordered_map<char32_t, date::Pairs> by_last;
    date::Map maj_to_min;
    std::vector<char32_t> currency_chars;  // ascending
    std::vector<std::string> quantities;
    date::Pairs per_unit;
};

const Tables & tables();
bool is_currency_char(char32_t c);

void classify(std::string_view text, size_t end, std::vector<lattice::Candidate> & out);
void classify_single(std::string_view text, size_t end, std::vector<lattice::Candidate> & out, bool whole);
std::optional<std::string> two_digit_fraction_to_cardinal(std::string_view digits);

}  // namespace talvex_textnorm::lang::bn::money
