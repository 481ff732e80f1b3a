#pragma once

// Month names, month numbers and eras, the day and year readings of dates, and clock
// times with am/pm marks and time zones; the tag fields both are written with.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace talvex_textnorm::lang::ta::date_time {

using Table = std::unordered_map<std::string_view, std::string_view>;

// key TAB value lines of embedded text; the first line of a key wins.
Table table(std::string_view text);

std::optional<std::string_view> named_month(std::string_view word);
std::optional<std::string_view> era(std::string_view word);
// The text with Tamil digits folded to ASCII; none when it holds a non-digit.
std::optional<std::string>      ascii(std::string_view text);
std::optional<std::string_view> month(std::string_view text);

struct NumericValue {
    uint32_t value = 0;
    uint8_t  first_digit = 0;
    uint8_t  digits = 0;
};
std::optional<NumericValue> numeric_value(std::string_view text, int max_digits);
// A time zone and its offset ("UTC+5:30", "GMT-3"): the zone's words, plus or minus and the
// hours and minutes of the offset.
std::optional<std::string> zone_offset(std::string_view text);

std::optional<std::string> day(std::string_view text);
// A day, or a range of days before one month ("12–15 மார்ச்").
std::optional<std::string> days(std::string_view text);
std::optional<std::string> year(std::string_view text, bool strict);

void        push_field(std::string & out, std::string_view name, std::string_view value);
std::string fld(std::string_view name, std::string_view value);

struct ClockShape {
    bool   on_the_hour = false;
    double weight = 0.0;
};
std::optional<ClockShape> recognize_clock(std::string_view text);
// The time tag (with its class when `with_class`) and the weight of recognize_clock.
std::optional<std::pair<std::string, double>> clock(std::string_view text, bool with_class);
// The clock read as words: hours, minutes and seconds with their nouns.
std::optional<std::pair<std::string, double>> spoken_clock(std::string_view text);

// The word for the part of the day of an hour from 1 to 12, before noon or after (`afternoon`).
std::string_view day_period(bool afternoon, uint32_t h);

}  // namespace talvex_textnorm::lang::ta::date_time
