#pragma once

// Bulgarian word-level material: abbreviations with their spoken forms, symbols and powers
// read as words, the written forms indexed by first character, the words that may open a
// span of several words, and Roman numerals from I to XXII.

#include "graph_utils.h"

#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace talvex_textnorm::lang::bg::lexical {

// Written form to its spoken forms, in table order.
const std::map<std::string, std::vector<std::string>, std::less<>> & whitelist();
// (written, spoken)
extern const std::array<std::pair<std::string_view, std::string_view>, 8> SYMBOLS;
extern const std::array<std::pair<std::string_view, std::string_view>, 5> POWERS;
// First character to every written form of the whitelist (in the map's sorted order),
// then the symbols, then the powers.
const std::unordered_map<char32_t, std::vector<std::string>> & whitelist_prefixes();
const std::set<std::string, std::less<>> & multiword_prefixes();
// The rulers' names that stand before a Roman numeral.
const std::vector<std::string> & monarchs();
// Whether a name of monarchs() is a queen's.
bool is_queen(std::string_view name);

// The number of I to XXII, an X also typed as the Cyrillic Х; 0 for any other text.
unsigned roman_number(std::string_view text);
// I to XXII, an X also typed as the Cyrillic Х, as an ordinal in `gender`.
std::optional<std::string> roman(std::string_view text, Gender gender);

}  // namespace talvex_textnorm::lang::bg::lexical
