#pragma once

// Fixed abbreviations and symbols of Arabic text and their spoken words.

#include "../../lattice.h"
#include "../../text.h"

namespace talvex_textnorm::lang::ar::whitelist {

const text::Table & whitelist();

class WhitelistClassifier : public lattice::Classifier {
public:
    void candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override;
};

}  // namespace talvex_textnorm::lang::ar::whitelist
