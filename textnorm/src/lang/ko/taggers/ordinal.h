#pragma once

// Ordinals: digits + 번째, optionally with one particle and 부터 or 까지; 0 to 39 read
// with native words, larger numbers in Sino-Korean.

#include "../graph_utils.h"

namespace talvex_textnorm::lang::ko::taggers::ordinal {

// The list tagger of the ordinal branch; each text is the field `integer`.
Spans tag(Chars chars, size_t start);

}  // namespace talvex_textnorm::lang::ko::taggers::ordinal
