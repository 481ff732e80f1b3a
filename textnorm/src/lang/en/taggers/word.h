#pragma once

// The fallback reading: a word kept as written, as a `name` token, also the bracketed
// forms that stay one token (a phonetic transcription, a label of letters and digits).

#include "../../../lattice.h"
#include "../../punctuation.h"

namespace talvex_textnorm::lang::en::taggers::word {

constexpr int64_t WEIGHT = 100000000;
constexpr int64_t LETTERS_BONUS = -100;

// The English punctuation classifier of weight 0, read for its marks.
const common::Punctuation & MARKS();

// The word step: a candidate ending at `end` when a word may end there.
void step(std::u32string_view chars, size_t end, int64_t bonus, std::vector<lattice::Candidate> & out);

class Word : public lattice::Classifier {
public:
    void candidates(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override;
};

}  // namespace talvex_textnorm::lang::en::taggers::word
