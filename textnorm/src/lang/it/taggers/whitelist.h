#pragma once

// Italian titles and abbreviations as their full words ("Dott." is "dottor").

#include "tagger.h"

namespace talvex_textnorm::lang::it::taggers::whitelist {

// Written form to reading, blanks of the reading as no-break spaces.
const text::Table & graph();

class Whitelist : public Tagger {
  public:
    using Tagger::Tagger;
    void candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const override;
};

}  // namespace talvex_textnorm::lang::it::taggers::whitelist
