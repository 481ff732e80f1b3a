#pragma once

// The word tagger, which covers any run of ordinary characters, and the punctuation
// tagger that the core asks apart from the union.

#include "../../lattice.h"

namespace talvex_textnorm::lang::vi::taggers {

namespace word {

// Not white space, not a no-break space, not a digit and not a word-stop symbol.
bool is_word_char(char32_t c);

class Word : public lattice::Classifier {
public:
    void candidates(std::u32string_view chars, size_t position, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override;
};

}  // namespace word

namespace punctuation {

bool is_mark(char32_t c);

class Punctuation : public lattice::Classifier {
public:
    void candidates(std::u32string_view chars, size_t position, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view, size_t, lattice::Candidate &) const override {}
};

}  // namespace punctuation

}  // namespace talvex_textnorm::lang::vi::taggers
