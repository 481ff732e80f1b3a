#pragma once

// The words that may follow a number inside one span (months, era and year words, time
// zones, scale abbreviations, unit and currency keys) with all their beginnings, so that a
// span starting with a number stops as soon as the next word can become none of them.

#include <string>
#include <string_view>
#include <unordered_set>

namespace talvex_textnorm::lang::uk::numeric_continuation {

struct Index {
    std::unordered_set<std::string> prefixes;  // every word and every proper prefix of one
    std::unordered_set<std::string> words;

    bool is_prefix(std::string_view w) const { return prefixes.count(std::string(w)) != 0; }
    bool is_word(std::string_view w) const { return words.count(std::string(w)) != 0; }
};

// Built on first use.
const Index & index();

}  // namespace talvex_textnorm::lang::uk::numeric_continuation
