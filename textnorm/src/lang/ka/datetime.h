#pragma once

// Pieces of Georgian date and time readings: a year word split off a year, the day of a
// month and a clock time as the fields of a time tag.

#include <optional>
#include <string>
#include <string_view>

namespace talvex_textnorm::lang::ka::datetime {

struct YearSplit {
    std::string_view head;
    std::string_view mark;  // with its leading space; empty when none
};
YearSplit year_suffix(std::string_view text);

// The words of a day 1 to 31, with a glued case ending.
std::optional<std::string> day(std::string_view text);

struct Clock {
    std::string fields;
    std::string spoken;
};
// H:MM or H:MM:SS with an optional case ending after a dash.
std::optional<Clock> clock(std::string_view text);

}  // namespace talvex_textnorm::lang::ka::datetime
