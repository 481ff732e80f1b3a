#pragma once

// Clock times: digits with 시, 분 and 초 (3시 30분), colon times (13:05:20), noon and
// midnight, and the day-period words before or after a time (오후 3시, 3시 오후). Hours
// 1 to 12 are read with native words, 13 to 24 in Sino-Korean.

#include "../graph_utils.h"

#include "../../../text.h"

namespace talvex_textnorm::lang::ko::taggers::time {

// Native hour words before 시, keyed by the hour's digits.
const text::Table & hour_table();
// The day-period words (오전, 오후, 새벽, 아침, 낮, 저녁, 밤).
const text::Table & division_table();

// The callback tagger of the time branch.
void tag(Chars chars, size_t start, SpanCallback report);

}  // namespace talvex_textnorm::lang::ko::taggers::time
