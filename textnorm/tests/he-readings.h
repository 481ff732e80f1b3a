#pragma once

// Hebrew readings as (words, weight) pairs, to compare with a table.

#include "lang/he/reading.h"

#include <string>
#include <utility>
#include <vector>

namespace he_test {

using Pairs = std::vector<std::pair<std::string, int64_t>>;

inline Pairs pairs(const talvex_textnorm::lang::he::Readings & readings) {
    Pairs out;
    for (const talvex_textnorm::lang::he::Reading & r : readings) {
        out.emplace_back(r.words, r.weight);
    }
    return out;
}

}  // namespace he_test
