#pragma once

// The wave dashes 〜 and ～ (and a tilde between numbers) read as 부터, and the word 부터
// kept as a token of its own.

#include "../graph_utils.h"

namespace talvex_textnorm::lang::ko::taggers::punctuation {

// The callback tagger of the punctuation branch.
void tag(Chars chars, size_t start, SpanCallback report);

}  // namespace talvex_textnorm::lang::ko::taggers::punctuation
