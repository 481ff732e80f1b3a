#pragma once

// The Hindi telephone tagger: international numbers, card endings, PIN codes, mobile
// numbers with an optional extension and landline numbers with an area code, framed by
// the context words before or after them.

#include "../../lattice.h"
#include "trie.h"

#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::hi::telephone {

// Every context word of the four forms.
const trie::Trie & context_starts();

void classify(std::string_view span, size_t end, std::vector<lattice::Candidate> & out);

}  // namespace talvex_textnorm::lang::hi::telephone
