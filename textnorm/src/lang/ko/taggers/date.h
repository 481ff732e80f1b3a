#pragma once

// Dates written with digits: numeric (2024-05-01, 05/01/2024), with the unit syllables
// 년, 월 and 일 (2024년5월1일, 5월에), behind the era words 기원전 and 기원후, decades
// (1990년대), and the weekday after a date or on its own ((월), 월요일).

#include "../graph_utils.h"

#include "../../../text.h"

#include <optional>

namespace talvex_textnorm::lang::ko::taggers::date {

// Abbreviated weekdays (one syllable) to their full names.
const text::Table & week();

// The full weekday name of the key at i, or none.
std::optional<std::string_view> week_key(Chars chars, size_t i);

// The callback tagger of the date branch.
void tag(Chars chars, size_t start, SpanCallback report);

}  // namespace talvex_textnorm::lang::ko::taggers::date
