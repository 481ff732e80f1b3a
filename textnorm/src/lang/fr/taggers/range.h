#pragma once

// The dash between two numbers of a range or a score, read "à" (pages 12-15, de 10-20 ans,
// 1939–1945, 2-1), "et" after "entre"; the colon of a score, 3:1.

#include "../../../lattice.h"

namespace talvex_textnorm::lang::fr::taggers::range {

class Range final : public lattice::Classifier {
public:
    void candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view, size_t, lattice::Candidate &) const override {}
};

}  // namespace talvex_textnorm::lang::fr::taggers::range
