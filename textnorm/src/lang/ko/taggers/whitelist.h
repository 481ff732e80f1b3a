#pragma once

// Abbreviations, titles and symbols spoken as Korean words (dr. → 박사, + → 더하기).

#include "../graph_utils.h"

#include "../../../text.h"

namespace talvex_textnorm::lang::ko::taggers::whitelist {

// The keys (case-sensitive) and their words.
const text::Table & table();

// The end of a range of days of the week over a tilde at `start` ("월~금", "금요일~일요일");
// `start` when none starts there.
size_t weekday_range_end(Chars chars, size_t start);

// The list tagger of the whitelist branch; each text is a `name` token.
Spans tag(Chars chars, size_t start);

}  // namespace talvex_textnorm::lang::ko::taggers::whitelist
