#pragma once

// The Arabic grammar's classifiers asked directly: their candidates at a position and the
// tag text one of them materializes to.

#include "lang.h"
#include "lang/ar/mod.h"

#include <string>
#include <tuple>
#include <vector>

namespace ar_test {

using talvex_textnorm::lattice::Candidate;
using talvex_textnorm::lattice::Classifier;

inline const talvex_textnorm::lang::ar::Arabic & arabic() {
    return static_cast<const talvex_textnorm::lang::ar::Arabic &>(*talvex_textnorm::lang::grammar("ar"));
}

// (end, weight, id) of every candidate of `c` at `start`.
inline std::vector<std::tuple<size_t, int64_t, int32_t>> spans(const Classifier & c, const std::u32string & chars,
                                                               size_t start) {
    std::vector<Candidate> out;
    c.candidates(chars, start, out);
    std::vector<std::tuple<size_t, int64_t, int32_t>> result;
    for (const Candidate & candidate : out) {
        result.emplace_back(candidate.end, candidate.weight, candidate.id);
    }
    return result;
}

// The tag text of the first candidate at `start` with this end and id, or "<none>".
inline std::string materialized(const Classifier & c, const std::u32string & chars, size_t start, size_t end,
                                int32_t id) {
    std::vector<Candidate> out;
    c.candidates(chars, start, out);
    for (Candidate & candidate : out) {
        if (candidate.end == end && candidate.id == id) {
            c.materialize(chars, start, candidate);
            return candidate.text;
        }
    }
    return "<none>";
}

}  // namespace ar_test
