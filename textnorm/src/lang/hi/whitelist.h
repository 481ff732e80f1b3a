#pragma once

// The Hindi whitelist tagger: listed abbreviations and symbols in full words, and initials
// written with periods joined into one word.

#include "../../lattice.h"
#include "trie.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace talvex_textnorm::lang::hi::whitelist {

const std::unordered_map<std::string_view, std::string_view> & abbr_map();
// Every key, for the driver's test whether a span may still grow into one.
const trie::Trie & prefixes();
// Whether a key continues after `text` and the blank `c`.
bool space_prefix(std::string_view text, char32_t c);

void classify(std::string_view span, size_t end, std::vector<lattice::Candidate> & out);

}  // namespace talvex_textnorm::lang::hi::whitelist
