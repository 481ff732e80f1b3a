#pragma once

// The numeric pieces of Malay dates and clock times: hours, hours with minutes, days of the
// month and month numbers. One leading zero is allowed on a piece ("07", "010").

#include <optional>
#include <string>
#include <string_view>

namespace talvex_textnorm::lang::ms::calendar {

struct HourMinutes {
    std::string                hours;
    std::optional<std::string> minutes;  // none for ":00"
};

// 0 to 24.
std::optional<std::string> hour(std::string_view text);
// "7:30", and "7.30" when `allow_full_stop`.
std::optional<HourMinutes> hm(std::string_view text, bool allow_full_stop);
// 1 to 31.
std::optional<std::string> day(std::string_view text);
// The month name of 1 to 12.
std::optional<std::string_view> month(std::string_view text);
// The words of a two-digit minutes or seconds field 01 to 59; an empty text for "00";
// nothing for any other text.
std::optional<std::string> sixty(std::string_view text);

}  // namespace talvex_textnorm::lang::ms::calendar
