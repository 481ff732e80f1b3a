#pragma once

// Runs an English tagger outside the union (tag texts written at once, every boundary end
// accepted) and lists what it proposes.

#include "lattice.h"

#include <string>
#include <tuple>
#include <vector>

namespace en_test {

namespace tn = talvex_textnorm;

// (end, weight, tag text) of every candidate at `start`, in the tagger's order.
using Proposal = std::tuple<size_t, int64_t, std::string>;

inline std::vector<Proposal> propose(const tn::lattice::Classifier & tagger, std::u32string_view chars,
                                     size_t start = 0) {
    std::vector<tn::lattice::Candidate> out;
    tagger.candidates(chars, start, out);
    std::vector<Proposal> proposals;
    for (const tn::lattice::Candidate & c : out) {
        proposals.emplace_back(c.end, c.weight, c.text);
    }
    return proposals;
}

}  // namespace en_test
