#pragma once

// Word tables of the Polish branches that read words: abbreviations and symbols, and the
// context words of Roman numerals, with the prefix indexes that end their scans early.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace talvex_textnorm::lang::pl::context {

struct Abbreviation {
    std::string key;
    std::string words;
};

// The abbreviation rows in table order, then the symbol pairs.
const std::vector<Abbreviation> & abbreviations();
// Every non-empty prefix (at character boundaries) of every abbreviation and symbol key.
const std::unordered_set<std::string> & whitelist_prefixes();

struct RomanGroup {
    std::vector<std::string> words;
    bool                     feminine;
    bool                     capitalize;
    bool                     genitive;  // the words are in the genitive: "Jana Pawła II"
    int                      limit;     // the highest value read after these words
};

const std::array<RomanGroup, 6> & roman_groups();

// The context words and numerals, listed under their first byte.
using RomanPrefixes = std::array<std::vector<std::string>, 128>;
const RomanPrefixes & roman_prefixes();

// Every character of `text` spoken (letters as written, digits as words, the marks of an
// address as their names), joined by single spaces; nothing when one has no spoken form.
std::optional<std::string> spelled(std::string_view text);
// The port and path after a host: empty, or beginning with a space.
std::optional<std::string> url_rest(std::string_view text);

}  // namespace talvex_textnorm::lang::pl::context
