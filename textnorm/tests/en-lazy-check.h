#pragma once

// Runs an English tagger twice, writing tag texts at once and deferring them to
// materialize, and gives both lists so a test can ask for the same texts.

#include "lang/en/lazy.h"
#include "lattice.h"

#include <string>
#include <tuple>
#include <vector>

namespace en_test {

using Written = std::tuple<size_t, int64_t, std::string>;

inline std::vector<Written> eager(const talvex_textnorm::lattice::Classifier & tagger, std::u32string_view chars,
                                  size_t start) {
    namespace lazy = talvex_textnorm::lang::en::lazy;
    const lazy::Restore guard(false, lazy::NO_TARGET, 0);
    std::vector<talvex_textnorm::lattice::Candidate> out;
    tagger.candidates(chars, start, out);
    std::vector<Written> written;
    for (const auto & c : out) {
        written.emplace_back(c.end, c.weight, c.text);
    }
    return written;
}

inline std::vector<Written> deferred(const talvex_textnorm::lattice::Classifier & tagger, std::u32string_view chars,
                                     size_t start) {
    namespace lazy = talvex_textnorm::lang::en::lazy;
    lazy::clear_stash();
    std::vector<talvex_textnorm::lattice::Candidate> out;
    {
        const lazy::Restore guard(true, lazy::NO_TARGET, 0);
        tagger.candidates(chars, start, out);
    }
    std::vector<Written> written;
    for (auto & c : out) {
        tagger.materialize(chars, start, c);
        written.emplace_back(c.end, c.weight, c.text);
    }
    return written;
}

}  // namespace en_test
