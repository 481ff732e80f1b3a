#pragma once

// French fractions with a slash (1/2, -3/4) or as one character (½, ¾), optionally after a
// whole number (1 1/2, 1 ½).

#include "../../../lattice.h"

#include <string>
#include <vector>

namespace talvex_textnorm::lang::fr::taggers::fraction {

// The numerator, denominator and feature fields of one fraction.
struct Body {
    std::string text;
    size_t      end = 0;
    int32_t     id = 0;
};

// Whether `c` is a fraction written as one character (½, ¾).
bool is_vulgar(char32_t c);

// Whether a scale of tens or hundreds after "échelle" starts at `one`: à l'échelle 1:100, un
// centième, no clock time.
bool named_scale(std::u32string_view chars, size_t one);

class Fraction final : public lattice::Classifier {
public:
    // The bodies of the fractions starting at `start`, one per denominator length.
    // `alone` when no whole number comes before: only then does a half agree with its noun.
    static void core(std::u32string_view chars, size_t start, bool alone, std::vector<Body> & found);

    void candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view, size_t, lattice::Candidate &) const override {}
};

}  // namespace talvex_textnorm::lang::fr::taggers::fraction
