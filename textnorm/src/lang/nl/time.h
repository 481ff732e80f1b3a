#pragma once

// Dutch clock times: hours and minutes, seconds, 's ochtends and 's middags, time zones
// with offsets, and ranges.

#include "cardinal.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::nl::time {

// One or two digits up to 23 ("07" reads "zeven").
std::optional<std::string> hour(std::string_view text);
// The readings of a minutes field; "00" gives an empty reading first (on the hour).
std::vector<std::string> minutes(std::string_view text);
// «14:30» as «veertien uur dertig».
std::vector<std::string> hm(std::string_view text);
// «2:05:37» as «twee uur vijf minuten en zevenendertig seconden».
std::vector<std::string> hms(std::string_view text);
// «2:30» as a time taken, «twee minuten en dertig seconden»; with `bare_seconds` no zero minutes
// stand before the seconds, «0:42» «tweeënveertig seconden».
std::vector<std::string> minutes_seconds(std::string_view text, bool bare_seconds = false);
// Minutes, seconds and a fraction of them of a race: «1:23,45» as «een minuut en drieëntwintig komma
// vijfenveertig seconden».
std::string race(std::string_view minutes, std::string_view seconds, std::string_view fraction);
// A time followed by AM or PM in one of its spellings.
std::vector<std::string> with_ampm(std::string_view text);
// Every clock-time reading of a span, with its cost.
Readings parse(std::string_view text);

// The text with clock times written with a point given a colon where a Dutch reader takes
// them as times: a range ("9.00-17.00", as common::dotted_clock_range finds it) and a time
// after om, van, tot, vanaf, tussen, rond or omstreeks, or after en in "tussen 9.00 en 17.00";
// nothing when it holds none.
std::optional<std::u32string> clock_points_as_colons(std::u32string_view chars);

}  // namespace talvex_textnorm::lang::nl::time
