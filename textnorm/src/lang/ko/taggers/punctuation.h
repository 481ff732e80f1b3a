#pragma once

// The wave dashes 〜 and ～ (and a tilde between numbers or times) read as 부터, and the word 부터
// kept as a token of its own.

#include "../graph_utils.h"

namespace talvex_textnorm::lang::ko::taggers::punctuation {

// Whether c parts the ends of a range: a tilde, a wave dash or a dash ("3~5", "월-금").
inline bool range_mark(char32_t c) {
    return text::among(U"~\u301C\uFF5E-\u2013", c);
}

// Whether 오전 or 오후 starts at p (a tilde before it reads 부터).
bool day_period_at(Chars chars, size_t p);
// Whether a price starts at p: a currency sign and a digit ("€89").
bool price_at(Chars chars, size_t p);

// Whether the tilde at p closes an open range after a number or its counter, with nothing
// counted after it ("1,299원~", "10:00~" 부터); a tilde after a word ("고마워~") is no range.
bool open_range_at(Chars chars, size_t p);

// Whether the tilde at p follows a date's last point, perhaps after a blank, before a number
// ("2024. 5. 1.~5. 31.", "2024. 5. 1. ~ 5. 31.").
bool tilde_after_date_point(Chars chars, size_t p);

// Whether the tilde at p, glued or with a blank on each side, parts two days of a month
// named before the first ("4월 21일~25일" 사월 이십일일부터 이십오일까지).
bool tilde_in_day_range(Chars chars, size_t p);

// Whether the blank at p opens a tilde with a blank on each side between two numbers or times,
// the first a number or a counter written onto one ("09:00 ~ 18:00", "3일 ~ 5일").
bool spaced_tilde_at(Chars chars, size_t p);
// Whether the blank at p opens a tilde glued to the number after it ("3일 ~5일").
bool half_spaced_tilde_at(Chars chars, size_t p);

// Whether the tilde at p stands between two words, a route or a span ("서울~부산" 서울에서 부산).
bool word_tilde_at(Chars chars, size_t p);
// Whether the slash at p parts two currencies' names ("원/달러").
bool currency_pair_slash_at(Chars chars, size_t p);

// Whether the equals sign at p joins two amounts of money, an exchange rate ("1달러=1,350원",
// "€1=1,480원").
bool exchange_rate_at(Chars chars, size_t p);

// Whether a word of a dilution, a mix or a scale follows at p, after 으로, 로 or 의 or none: the
// colon pair before it is a ratio, no clock time ("1:10으로 희석", "1:20 비율", "1:87 축척").
bool mix_follows(Chars chars, size_t p);

// The callback tagger of the punctuation branch.
void tag(Chars chars, size_t start, SpanCallback report);

}  // namespace talvex_textnorm::lang::ko::taggers::punctuation
