#pragma once

// Telephone numbers in three groups (010-1234-5678, (031) 123.4567), optionally behind an
// international prefix (+82 010-1234-5678), spelled digit by digit.

#include "../graph_utils.h"

#include <optional>

namespace talvex_textnorm::lang::ko::taggers::telephone {

// The list tagger of the telephone branch.
Spans tag(Chars chars, size_t start);
// The readings of a domestic number at i.
Spans number_part(Chars chars, size_t i);
// The n characters from i spelled as digit syllables; none unless all are ASCII digits.
std::optional<std::string> digits_ko(Chars chars, size_t i, size_t n);

}  // namespace talvex_textnorm::lang::ko::taggers::telephone
