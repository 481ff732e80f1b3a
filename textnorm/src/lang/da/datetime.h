#pragma once

// Danish dates and clock times: day ordinals, years in both spoken styles, every reading
// of a date span, clock times with their prefixes, seconds and zones, and the quick clock
// tests of the union.

#include "graph_utils.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace talvex_textnorm::lang::da::datetime {

// The ordinal of a day number 1 to 31.
std::optional<std::string> day(std::string_view text);
// The day and the month of "3/5" or "24/12": tredje maj.
std::optional<std::string> day_slash_month(std::string_view text);
// The preferred reading of a year.
std::optional<std::string> year(std::string_view text);
// Every reading of a year, the plain number and the split style.
std::vector<std::string> years(std::string_view text);
// Every reading of a date span with its extra cost.
std::vector<Scored> date(std::string_view text);

// An hour 0 to 23.
std::optional<std::string> hour(std::string_view text);
// One reading of a clock time; whole hours say "nul nul" only with `read_zero_minutes`.
std::optional<std::string> clock(std::string_view text, bool read_zero_minutes);

struct ClockCount {
    size_t readings;  // 1 or 2
    bool   extra;     // the colon also reads as a ratio at the cardinal weight
};
// H:MM or HH:MM without prefix, zone or seconds.
std::optional<ClockCount> simple_clock(std::string_view text);
// A clock prefix, one blank, and an hour or H:MM.
std::optional<size_t> simple_prefixed_clock(std::string_view text);

// The text with the point of a clock time of one digit's hour written as a colon after a word
// of a timetable or a span ("fra 8.30 til 9.45", "ankomst 9.58" as "fra 8:30 til 9:45"), so that
// it reads as a time and not as a decimal: the word and a blank, an ASCII digit, a point, two
// digits of minutes below 60, then the text's end, a mark other than a blank and no digit, a
// blank and a mark, or a blank and "til" or "og". Nothing when the text holds none.
std::optional<std::u32string> one_digit_clock_points_as_colons(std::u32string_view chars);

}  // namespace talvex_textnorm::lang::da::datetime
