#pragma once

// The letter words that may stand inside an Odia candidate span, and their prefixes.

#include <string>
#include <unordered_set>

namespace talvex_textnorm::lang::odia {

struct InternalWords {
    std::unordered_set<std::string> words;
    std::unordered_set<std::string> prefixes;  // non-empty proper prefixes of words
};

// Built on first use.
const InternalWords & internal_words();

}  // namespace talvex_textnorm::lang::odia
