#pragma once

// Kannada dates and clock times: numeric and ISO dates, dates with month names, month and
// year, year and era, year ranges, decades, clock times with a day half and a zone, and
// ranges of clock times.

#include "graph_utils.h"

#include <optional>
#include <string>
#include <string_view>

namespace talvex_textnorm::lang::kn::datetime {

// The month name of a month name or abbreviation.
std::optional<std::string_view> month(std::string_view key);

// The words of a clock field of one or two digits up to `max` (24 for hours, 59 else).
std::optional<std::string> clock_field(std::u32string_view digits, unsigned max);

// The texts of a numeric date reading, day first or year first, whose tag is written by
// `numeric_date_tag` for the chosen path only, as a span offers one at each of its ends.
constexpr std::string_view DEFERRED_DAY_FIRST = "\x01" "day first";
constexpr std::string_view DEFERRED_YEAR_FIRST = "\x01" "year first";

// The tag of the numeric date reading of `text` that `deferred` names.
std::string numeric_date_tag(std::string_view text, std::string_view deferred);

// Appends the reading of a time zone and its offset ("UTC+5:30", "GMT-3"): the zone's letters,
// plus or minus and the hours and minutes of the offset.
void zone_offset(std::string_view text, Analyses & out);

// Appends the date and time readings of the whole of `text`; unless `written`, a numeric
// date's text is one of the deferred ones.
void analyze(std::string_view text, Analyses & out, bool written = true);

// The word for the part of the day of an hour from 1 to 12, before noon or after.
std::string_view day_period(bool before_noon, unsigned hour);

}  // namespace talvex_textnorm::lang::kn::datetime
