#pragma once

// Czech clock times (hours, minutes, seconds, midnight, part of day, ranges, zones) and
// written dates (day with a full stop, month name, optional year) with eras.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace talvex_textnorm::lang::cs::datetime {

// A plain clock time other than midnight: 2 or 3 parts of 1 or 2 digits, within range.
bool simple_time(std::string_view text);
std::optional<std::string> clock_number(std::string_view text, bool is_hour);
std::optional<std::string> core(std::string_view text);
std::optional<std::string> with_ampm(std::string_view text);
std::optional<std::string> time(std::string_view text);
// A clock time written with a full stop, as Czech often writes it ("8.30", "17.05"): hours
// 0 to 23 and exactly two digits of minutes. Both readers take a trailing hour mark ("8.30 h").
std::optional<std::string> dotted_time(std::string_view text);
// Whole hours before the hour mark, one number up to 24 or a span of two ("v 19 h",
// "9-18 h"): the count and the hour word, not haléře.
std::optional<std::string> whole_hours(std::string_view text);

// Whether `text` at `pos` begins with a part-of-day marker, a time-zone key or the hour mark.
bool starts_time_suffix(std::u32string_view chars, size_t pos);

std::optional<std::string_view> month(std::string_view text);
std::optional<std::string>      written_date(std::string_view text, bool year_required);
// The day 1 to 31 that `text` begins with, before its full stop; `rest` is what follows the stop.
std::optional<uint64_t> leading_day(std::string_view text, std::string_view & rest);
// The genitive ordinal of a day 1 to 31 and the genitive month word of 1 to 12.
std::string_view day_word(uint64_t day);
std::string_view month_word(uint64_t month);
// The nominative month word of 1 to 12.
std::string_view month_nominative(uint64_t month);

struct Era {
    std::string_view key;
    std::string_view words;
};
extern const std::array<Era, 18> ERAS;
// The bytes that end an era key.
extern const std::array<bool, 256> ERA_END;

}  // namespace talvex_textnorm::lang::cs::datetime
