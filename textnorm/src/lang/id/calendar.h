#pragma once

// The Indonesian calendar: month names, numbers and abbreviations, day numbers, hours and
// minutes, time zones, and the `time` tag of a clock time.

#include "tables.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace talvex_textnorm::lang::id::calendar {

const Map & TIME_ZONES();

// The capitalized month of a month name in any of three cases, or of an abbreviation
// with or without its dot.
std::optional<std::string> name(std::string_view text);
// The month of "1" to "12", one leading zero allowed.
std::optional<std::string> month(std::string_view text);
// The words of a day number "1" to "31", one leading zero allowed.
std::optional<std::string> day(std::string_view text);

struct HourMinute {
    unsigned                hour = 0;
    std::optional<unsigned> minute;
};
// "07:30", "7.05", "24:00": the first ":" (else ".") between an hour and two digits.
std::optional<HourMinute> hm(std::string_view text);

struct TimePath {
    enum class Kind { Hour, Clock, Range };
    Kind                       kind = Kind::Hour;
    unsigned                   hour = 0;
    std::optional<unsigned>    minutes;
    std::optional<unsigned>    seconds;
    HourMinute                 from;
    HourMinute                 to;
    std::optional<std::string> prefix;
    std::optional<std::string> zone;

    std::string render() const;
};

// Whether a time prefix ("pukul ", "jam ", ...) starts the text.
bool has_time_prefix(std::string_view text);
// The clock times a text reads as, in the order of the forms tried: a bare hour after a
// prefix, hours, minutes and seconds, hours and minutes, a range at "-" and at "–"; each
// with the zone word that ends the text and the word the prefix keeps.
std::vector<TimePath> clock_paths(std::string_view text);

}  // namespace talvex_textnorm::lang::id::calendar
