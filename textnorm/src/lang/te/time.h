#pragma once

// Telugu clock times written with digits: 24-hour forms (10:30, 9:05:20) and 12-hour forms
// with a Latin day-period marker (7 am, 7:45 p.m.), each optionally followed by a time
// zone (10:30 UTC). The tag holds the hours, minutes and seconds as words.

#include "../../lattice.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::te::time {

constexpr int32_t TIME_ID = 6;

// The word of an hour of one or two digits, 0 to 24.
std::optional<std::string_view> parse_hours(std::string_view text);
// The word of a minute or second of two digits, 1 to 59.
std::optional<std::string_view> parse_minutes(std::string_view text);

// A time zone and its offset ("UTC+5:30", "GMT-3"): the zone's letters, plus or minus and the
// hours and minutes of the offset.
std::optional<std::string> zone_offset(std::string_view text);
void classify(std::string_view text, size_t end, std::vector<lattice::Candidate> & out);

// The day-period word of an hour from 1 to 12, before or after noon.
std::optional<std::string_view> day_period(unsigned hour, bool before_noon);

}  // namespace talvex_textnorm::lang::te::time
