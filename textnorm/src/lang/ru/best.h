#pragma once

// The cheapest of several readings of one text, offered in a fixed order: the proposing run
// keeps only weights; the materializing run builds the words of the first offer that has
// the wanted weight and becomes the best.

#include <cstdint>
#include <optional>
#include <string>

namespace talvex_textnorm::lang::ru {

struct Best {
    std::optional<int64_t> wanted;  // the candidate's weight when materializing
    std::optional<int64_t> weight;
    std::string            words;

    // `build()` gives the words; it runs only when they are needed.
    template <class Build>
    void offer(int64_t w, Build && build) {
        if (weight && *weight <= w) {
            return;
        }
        weight = w;
        words.clear();
        if (wanted && *wanted == w) {
            words = build();
        }
    }
};

}  // namespace talvex_textnorm::lang::ru
