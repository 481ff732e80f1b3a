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

// Appends the date and time readings of the whole of `text`.
void analyze(std::string_view text, Analyses & out);

}  // namespace talvex_textnorm::lang::kn::datetime
