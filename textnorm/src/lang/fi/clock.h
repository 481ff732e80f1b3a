#pragma once

// Finnish clock times: hours, minutes and seconds, full hours, midnight, ranges of two
// times and times with a day half or a time zone.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace talvex_textnorm::lang::fi {

struct DayHalf {
    std::string_view text;
    std::string_view words;
};

// The marks of the morning and the afternoon, in the order they are tried.
extern const std::array<DayHalf, 10> DAY_HALVES;

// Hours, a colon or full stop, minutes, and optionally a separator and seconds.
std::optional<std::string> clock_base(std::string_view text);
// A full hour written with zero minutes: the hour words alone.
std::optional<std::string> clock_short(std::string_view text);
std::optional<std::string> clock(std::string_view text);
// Two times about a dash, from the first to the second (kahdeksasta kuuteentoista), each full
// hour by its hour words alone.
std::optional<std::string> clock_range(std::string_view left, std::string_view right);

// Whether `text` is one of the ways of writing midnight.
bool is_midnight(std::string_view text);

}  // namespace talvex_textnorm::lang::fi
