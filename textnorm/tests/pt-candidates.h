#pragma once

// The candidates of one Portuguese classifier at a position of a text.

#include "lang/pt/graph_utils.h"
#include "text.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace pt_candidates {

struct Cand {
    size_t end;
    int64_t weight;
    std::string text;

    bool operator==(const Cand & o) const {
        return end == o.end && weight == o.weight && text == o.text;
    }
};

inline std::ostream & operator<<(std::ostream & os, const Cand & c) {
    return os << "(" << c.end << ", " << c.weight << ", " << c.text << ")";
}

// The candidates of a classifier over `tagger` with `weight` at `pos` of `text`.
template <class Tagger>
std::vector<Cand> candidates(Tagger tagger, int64_t weight, const std::string & text, size_t pos = 0) {
    const talvex_textnorm::lang::pt::graph_utils::Spans<Tagger> spans(std::move(tagger), weight);
    const std::u32string chars = talvex_textnorm::text::decode_utf8(text);
    std::vector<talvex_textnorm::lattice::Candidate> out;
    spans.candidates(chars, pos, out);
    std::vector<Cand> result;
    for (const talvex_textnorm::lattice::Candidate & c : out) {
        EXPECT_EQ(c.id, 0);
        result.push_back({c.end, c.weight, c.text});
    }
    return result;
}

}  // namespace pt_candidates
