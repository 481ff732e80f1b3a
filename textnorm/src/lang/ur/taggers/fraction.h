#pragma once

// Fractions: common fractions and vulgar fraction characters, the quarter and half idioms
// (ڈیڑھ, ڈھائی, سوا, ساڑھے, پونے), whole numbers with a vulgar fraction, and numerator /
// denominator after an optional whole number.

#include "sink.h"

#include <array>
#include <string_view>

namespace talvex_textnorm::lang::ur::taggers::fraction {

// The first characters and the last characters of the common fraction keys (the last
// ones with every vulgar fraction character).
struct Boundaries {
    std::u32string first;
    std::u32string last;
    bool           is_first(char32_t c) const { return first.find(c) != std::u32string::npos; }
    bool           is_last(char32_t c) const { return last.find(c) != std::u32string::npos; }
};
const Boundaries & FRACTION_BOUNDARIES();

// The word of n + 1 for n from 0 to 99 ("ایک سو" for 99).
const std::array<std::string, 100> & PAUNE_MAP();

void classify(std::u32string_view chars, size_t start, Sink & sink);

}  // namespace talvex_textnorm::lang::ur::taggers::fraction
