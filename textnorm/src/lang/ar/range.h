#pragma once

// Ranges spoken as one phrase: two clock times, two amounts with their currency, two
// plain numbers joined by a dash, and a list of three small numbers.

#include "../../lattice.h"

#include <cstdint>
#include <string_view>

namespace talvex_textnorm::lang::ar::range {

// The value of an amount written in digits with an optional scale letter (K, M, B).
uint64_t amount_value(std::string_view text);

class RangeClassifier : public lattice::Classifier {
public:
    void candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override;
};

}  // namespace talvex_textnorm::lang::ar::range
