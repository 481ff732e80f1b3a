#pragma once

// The Japanese punctuation tagger: runs of marks, angle-bracket markup, and the range
// words "〜", "～" and "から" (and a dash between clock times) read as "から", and the colon
// of a score read as "対".

#include "../../punctuation.h"

#include <cstdint>
#include <string_view>

namespace talvex_textnorm::lang::ja::taggers::punctuation {

// The marks: Unicode punctuation without the square brackets, and the extra marks of
// Japanese text, less the symbols that are read as words.
common::Punctuation build_marks(int64_t weight);

// Whether a word of a dilution or a mix follows at `at`, after に or で or none: the colon
// pair before it is a ratio, no clock time ("1:10に希釈", "1:20で薄める").
bool mix_follows(std::u32string_view chars, size_t at);

template <class S>
void run(const common::Punctuation & marks, std::u32string_view chars, size_t p, int64_t weight, S & sink);

}  // namespace talvex_textnorm::lang::ja::taggers::punctuation
