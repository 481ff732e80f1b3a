#pragma once

// Fractions: 1/2, -3/4, √2/2, 1.5/2, the Korean 3분의2, a whole number joined by 과 or 와
// (1과 1/2), and a case particle after the fraction (1/2이).

#include "../graph_utils.h"

namespace talvex_textnorm::lang::ko::taggers::fraction {

// The list tagger of the fraction branch.
Spans tag(Chars chars, size_t start);
// The fraction readings that begin exactly at start.
Spans graph(Chars chars, size_t start);
// The readings of one numerator or denominator at p.
Spans numeral(Chars chars, size_t p);

}  // namespace talvex_textnorm::lang::ko::taggers::fraction
