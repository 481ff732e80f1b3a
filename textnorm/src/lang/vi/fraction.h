#pragma once

// Fractions with a slash ('3/4', '12⁄25'), vulgar fraction characters ('½') and mixed
// numbers ('1½', '1 ½', '2 3/4', '1.000 ½'), with an optional leading '-'.

#include "../../lattice.h"

namespace talvex_textnorm::lang::vi::taggers::fraction {

class Fraction : public lattice::Classifier {
public:
    void candidates(std::u32string_view chars, size_t position, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override;
};

bool is_vulgar_fraction(char32_t c);

}  // namespace talvex_textnorm::lang::vi::taggers::fraction
