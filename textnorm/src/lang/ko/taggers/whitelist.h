#pragma once

// Abbreviations, titles and symbols spoken as Korean words (dr. → 박사, + → 더하기).

#include "../graph_utils.h"

#include "../../../text.h"
#include "../../common.h"

#include <optional>

namespace talvex_textnorm::lang::ko::taggers::whitelist {

// The keys (case-sensitive) and their words.
const text::Table & table();

// The end of a range of days of the week over a tilde or a dash at `start` ("월~금", "월-금");
// `start` when none starts there.
size_t weekday_range_end(Chars chars, size_t start);

// The end of a quarter written as a fourth before 분기 at `start` ("1/4분기", "4/4분기"), or
// `start` when none stands there.
size_t quarter_of_four_end(Chars chars, size_t start);
// Numbers joined by points at `start` as dotted_numbers finds them, a Hangul particle glued after
// the last number ("192.168.0.1입니다").
std::optional<common::DottedNumbers> dotted_before_particle(Chars chars, size_t start);
// A day named after its month and day before the word of its event, and how it is said
// ("3.1절" 삼일, "6·25 전쟁" 육이오).
struct HistoricDay {
    size_t end;
    std::string_view reading;
};
std::optional<HistoricDay> historic_day(Chars chars, size_t start);

// The list tagger of the whitelist branch; each text is a `name` token.
Spans tag(Chars chars, size_t start);

}  // namespace talvex_textnorm::lang::ko::taggers::whitelist
