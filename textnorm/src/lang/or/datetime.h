#pragma once

// Odia clock times, years and the day and month numbers of dates.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace talvex_textnorm::lang::odia::datetime {

extern const std::array<std::string_view, 12> MONTHS;
// Other spellings of month names in common use, read as written like the names.
extern const std::array<std::string_view, 1> OTHER_MONTH_SPELLINGS;
// The English names of the months, short and then full, read as the Odia names (15 Aug 2025).
extern const std::array<std::string_view, 24> ENGLISH_MONTHS;

// One or two digits of a value at most `max`, zero only when `allow_zero`.
std::optional<unsigned> numeric(std::string_view text, unsigned max, bool allow_zero);
// The words of a year and the weight adjustment of its reading.
std::optional<std::pair<std::string, int64_t>> year(std::string_view text);
// H:M or H:M:S, with an optional blank and time-zone code.
bool accepts_clock(std::string_view text, bool allow_seconds);
// Appends the words of a clock time accepted by accepts_clock.
void write_clock(std::string & out, std::string_view text);
// A time zone and its offset ("UTC+5:30", "GMT-3"): the zone's letters, plus or minus and the
// hours and minutes of the offset.
std::optional<std::string> zone_offset(std::string_view text);

}  // namespace talvex_textnorm::lang::odia::datetime
