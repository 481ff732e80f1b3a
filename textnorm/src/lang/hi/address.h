#pragma once

// Hindi postal addresses: a state or city name with the words and numbers before it and an
// optional PIN code, and, around an address word, the whole span read piece by piece.

#include "../../lattice.h"
#include "trie.h"

#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::hi::measure {

// Every state, city and address word.
const trie::Trie & address_trie();

void classify_address(std::string_view span, size_t end, std::vector<lattice::Candidate> & out);

}  // namespace talvex_textnorm::lang::hi::measure
