#pragma once

// Fractions: a/b, a / b, the vulgar fraction characters, a whole part before them and a
// sign; halves to tenths by their own words.

#include "../../lattice.h"
#include "../../tag.h"

#include <optional>
#include <string>

namespace talvex_textnorm::lang::ar::fraction {

std::optional<std::string> verbalize(const tag::FieldList & fields);

class FractionClassifier : public lattice::Classifier {
public:
    void candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override;
};

}  // namespace talvex_textnorm::lang::ar::fraction
