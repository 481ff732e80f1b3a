#pragma once

// The Chinese union the tagger tests share, and the candidates it proposes at a position.

#include "lang/zh/taggers/mod.h"

#include <string>
#include <vector>

namespace zh_test {

namespace taggers = talvex_textnorm::lang::zh::taggers;
using talvex_textnorm::lattice::Candidate;

inline const taggers::Union & the_union() {
    static const taggers::Union u;
    return u;
}

inline std::vector<Candidate> propose(const std::u32string & chars, size_t pos = 0) {
    std::vector<Candidate> out;
    the_union().candidates(chars, pos, out);
    return out;
}

// The candidate that ends at `end`, or null.
inline const Candidate * ending_at(const std::vector<Candidate> & candidates, size_t end) {
    for (const Candidate & c : candidates) {
        if (c.end == end) {
            return &c;
        }
    }
    return nullptr;
}

}  // namespace zh_test
