#pragma once

// The last resort: any stretch of non-blank text as a word spoken as written.

#include "../../lattice.h"

namespace talvex_textnorm::lang::ar::word {

class WordClassifier : public lattice::Classifier {
public:
    void candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override;
};

}  // namespace talvex_textnorm::lang::ar::word
