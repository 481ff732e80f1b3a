#pragma once

// The Japanese fraction tagger: "a/b" (numerator first) and "a分のb" (denominator first),
// optionally after a whole number and a joiner (a space or "と"); either number may
// have a decimal point and a square-root sign.

#include <cstdint>
#include <string_view>

namespace talvex_textnorm::lang::ja::taggers::fraction {

// Whether a fraction marker follows the number at `start`: the quick test before the search.
bool marker_follows(std::u32string_view chars, size_t start);

struct Fraction {
    int64_t weight = 0;

    // The fractions whose first number starts at `start`; a negative one carries
    // "マイナス" and variant 1.
    template <class S> void unsigned_spans(std::u32string_view chars, size_t start, bool negative, S & sink) const;
};

}  // namespace talvex_textnorm::lang::ja::taggers::fraction
