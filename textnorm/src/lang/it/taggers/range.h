#pragma once

// The first number of a range or a score and the dash after it, read so that the second
// number follows as words: "pagine 12-15" is "da dodici a quindici", "tra 15-20" "quindici
// e venti", "del 10-20 %" "dieci venti", a score "2-1" "due a uno".

#include "tagger.h"

namespace talvex_textnorm::lang::it::taggers::range {

// Whether the scale of a map or a dilution starts at `pos`: "1:25.000", "1:25 000", "1:1000".
bool map_scale(std::u32string_view chars, size_t pos);

class Range : public Tagger {
  public:
    using Tagger::Tagger;
    void candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const override;
};

}  // namespace talvex_textnorm::lang::it::taggers::range
