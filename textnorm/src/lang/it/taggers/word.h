#pragma once

// The fallback of the Italian union: runs of non-space characters, and pieces of them,
// as words spoken as written.

#include "tagger.h"

namespace talvex_textnorm::lang::it::taggers::word {

// Whether the run of non-space characters before `start` holds a digit or the start of
// a currency key.
bool crossing_into(std::u32string_view chars, size_t start);

// Works out for a new text where word candidates may start.
void reset(std::u32string_view chars);

class Word : public Tagger {
  public:
    using Tagger::Tagger;
    void candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override;
};

}  // namespace talvex_textnorm::lang::it::taggers::word
