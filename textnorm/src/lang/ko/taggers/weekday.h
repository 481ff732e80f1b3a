#pragma once

// The weekday forms of the date tagger: (수), (월・금), (월〜금), 월요일 and the bare key,
// and the ways they attach to a date part.

#include "../graph_utils.h"

namespace talvex_textnorm::lang::ko::taggers::date {

// The weekday forms at p: parenthesized names (each also ending after the white space
// that follows), then the bare key at p.
void week_component(Chars chars, size_t p, Next next);
// The part's weekday forms joined with a space, then the part itself.
void with_tail_week(Chars chars, size_t e, int64_t w, TagWriter writer, Next next);
// The part glued to, then joined with, a full weekday name right after it.
void with_full_week(Chars chars, size_t e, int64_t w, TagWriter writer, Next next);
// A numeric date: the part, then its weekday forms glued, then joined with a space.
void numeric_tail(Chars chars, size_t e, int64_t w, TagWriter writer, Next next);
// The weekday forms at a start that holds no digit, each with its further forms first.
void weekdays_alone(Chars chars, size_t p, Next next);

}  // namespace talvex_textnorm::lang::ko::taggers::date
