#pragma once

// Decimal numbers (3.14, 0.5, -2.5, 마이너스2.5): the integer part in Sino-Korean words,
// the digits after the point one syllable each.

#include "../graph_utils.h"

namespace talvex_textnorm::lang::ko::taggers::decimal {

// The list tagger of the decimal branch.
Spans tag(Chars chars, size_t start);

// The readings of an unsigned decimal number at start, one per fractional length.
Spans just_decimal(Chars chars, size_t start);
// The same, keeping only the readings whose end passes `keep`.
Spans just_decimal_if(Chars chars, size_t start, FnRef<bool(size_t)> keep);

// Appends the digit syllable of every character of chars[start..end) (all ASCII digits).
void push_digit_syllables(Chars chars, size_t start, size_t end, std::string & out);

}  // namespace talvex_textnorm::lang::ko::taggers::decimal
