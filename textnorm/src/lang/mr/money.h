#pragma once

// The Marathi money tagger: amounts with a currency symbol, code or abbreviation before or
// after them, with minor units, long decimals, scale words or letters, ranges, signs and
// per-unit endings, written as `money` tokens in words.

#include "../../lattice.h"

#include <optional>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::mr::money {

void classify(std::string_view text, size_t end, std::vector<lattice::Candidate> & out);

// Whether a currency key begins `text` (after a sign), or begins at some position of it.
bool begins_with_key(std::string_view text);
bool holds_key(std::string_view text);
// Whether `text` ends with a currency key or a scale word.
bool matching_suffix(std::string_view text);
// Whether `text` ends with a per-unit ending ("/kg").
bool per_unit_end(std::string_view text);
// The words of a per-unit ending with its slash ("/किलो": प्रति किलो), or nothing.
std::optional<std::string_view> per_unit_words(std::string_view ending);
// Whether `c` begins a currency key, and whether it may stand in a money text.
bool initial(char32_t c);
bool possible_char(char32_t c);

}  // namespace talvex_textnorm::lang::mr::money
