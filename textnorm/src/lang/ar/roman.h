#pragma once

// Roman numerals after a word they number (القرن XXI, المادة XII, فصل IV), spoken as the
// word and a masculine or feminine ordinal or a cardinal.

#include "../../lattice.h"

#include <cstdint>
#include <string_view>

namespace talvex_textnorm::lang::ar::roman {

// The value of upper-case numeral letters: each adds its value, less twice a smaller one
// before it.
uint32_t numeral_value(std::u32string_view letters);

class RomanClassifier : public lattice::Classifier {
public:
    void candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override;
};

}  // namespace talvex_textnorm::lang::ar::roman
