#pragma once

// Clock times: hours and minutes (and seconds) with colons, midnight, ranges, day-half
// marks and time zones.

#include "../number.h"

namespace talvex_textnorm::lang::el::taggers::time {

number::Words clock(std::string_view text, bool allow_seconds);
number::Words time(std::string_view text);
// A time written with a full stop, "20.00" or "8.30", read as the same time with a colon.
number::Words dotted_time(std::string_view text);
// Two such times joined by a dash, "8.30–16.30".
number::Words dotted_range(std::string_view text);

}  // namespace talvex_textnorm::lang::el::taggers::time
