#pragma once

// Telephone numbers in three groups (010-1234-5678, (031) 123.4567), optionally behind an
// international prefix (+82 010-1234-5678, +82 10-1234-5678), and nationwide ones of two
// groups (1588-1234), spelled digit by digit.

#include "../graph_utils.h"

#include <optional>

namespace talvex_textnorm::lang::ko::taggers::telephone {

// The list tagger of the telephone branch.
Spans tag(Chars chars, size_t start);
// Whether a nationwide number of four and four digits stands at i ("1588-1234").
bool nationwide_at(Chars chars, size_t i);
// The readings of a domestic number at i, after a country's code when `international`.
Spans number_part(Chars chars, size_t i, bool international);
// The n characters from i spelled as digit syllables; none unless all are ASCII digits.
std::optional<std::string> digits_ko(Chars chars, size_t i, size_t n);

}  // namespace talvex_textnorm::lang::ko::taggers::telephone
