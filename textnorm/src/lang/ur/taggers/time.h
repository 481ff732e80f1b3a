#pragma once

// Clock times: the quarter and half words (ڈیڑھ, ڈھائی, سوا, ساڑھے, پونے), 24-hour times
// with minutes and seconds, 12-hour times with a.m./p.m. spoken with a day-period word, an
// optional time zone, and ranges of two times joined by a dash.

#include "sink.h"

#include <optional>
#include <string>
#include <unordered_set>
#include <utility>

namespace talvex_textnorm::lang::ur::taggers::time {

// The time-zone abbreviations, in the order they are tried.
extern const std::u32string_view ZONE_KEYS[16];

// The word after a time on the hour, with the blank before it; the time reads it.
extern const std::u32string_view CLOCK_WORD;

const std::unordered_set<char32_t> & TIME_CHARS();
const std::unordered_set<char32_t> & TIME_ENDS();

// The zone after a time: (characters consumed, spoken zone), or none.
std::optional<std::pair<size_t, std::string>> check_tz(std::u32string_view chars);

void classify_base(std::u32string_view chars, size_t start, Sink & sink);
void classify(std::u32string_view chars, size_t start, Sink & sink);

}  // namespace talvex_textnorm::lang::ur::taggers::time
