#pragma once

// The Hindi numeric tagger: cardinals (comma-grouped in the Western or the Indian way, or
// digit by digit after a leading zero), decimals, dotted three-part numbers, the fraction
// words आधा, डेढ़, ढाई, सवा, साढ़े and पौने, slash and vulgar fractions, and ordinals.

#include "../../lattice.h"
#include "numbers.h"
#include "trie.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

namespace talvex_textnorm::lang::hi::numeric {

// The rest of `text` after a leading sign, and the sign's value ("true", "approx",
// "plus_minus", "section" or "copyright").
std::pair<std::string_view, std::optional<std::string_view>> sign(std::string_view text);
// The digits of a number grouped with commas in the Western or the Indian way.
std::optional<std::string> clean_separators(std::string_view text);
// Every reading of a number written with digits, possibly comma-grouped.
numbers::Readings cardinal(std::string_view text);
// `cardinal { ` [`negative: "<sign>" `] `integer: "`; the caller closes it.
std::string cardinal_tag_start(std::optional<std::string_view> sign);

void classify(std::string_view span, size_t end, std::vector<lattice::Candidate> & out);

// The characters besides digits that may end a numeric span.
const std::unordered_set<char32_t> & numeric_ends();
// The texts that may follow the digits of a numeric span.
const trie::Trie & ordinal_starts();
// Digits and the characters that may stand among them in a numeric span.
bool is_numeric_char(char32_t c);

}  // namespace talvex_textnorm::lang::hi::numeric
