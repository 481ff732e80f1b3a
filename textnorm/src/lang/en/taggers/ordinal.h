#pragma once

// Numerals with an ordinal suffix (1st, 22nd, 3ʳᵈ, 11TH, 1,000th): the tag carries the
// cardinal name of the digits, which the ordinal verbalizer turns into ordinal words.

#include "../../../lattice.h"

#include <functional>
#include <string>

namespace talvex_textnorm::lang::en::taggers::ordinal {

// step(run end, end after the suffix, cardinal name) for every accepted suffix at `start`;
// the name is empty while LAZY is set.
void ordinal_spans(std::u32string_view chars, size_t start,
                   const std::function<void(size_t run_end, size_t end, std::string name)> & step);

class Ordinal : public lattice::Classifier {
public:
    void candidates(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override;
};

}  // namespace talvex_textnorm::lang::en::taggers::ordinal
