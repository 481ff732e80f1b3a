#pragma once

// French ordinals written with digits or a Roman numeral and a suffix: 1er, 1ère, 2e, 2ème,
// 3°, 4es, 2ᵉ, XXIe; and a Roman numeral after a word read as a cardinal: Louis XIV.

#include "../../../lattice.h"

namespace talvex_textnorm::lang::fr::taggers::ordinal {

class Ordinal final : public lattice::Classifier {
public:
    void candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view, size_t, lattice::Candidate &) const override {}
};

}  // namespace talvex_textnorm::lang::fr::taggers::ordinal
