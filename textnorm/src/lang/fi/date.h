#pragma once

// Finnish dates: a day of the month as an ordinal, numeric dates, a day with a month name,
// decades, years with an era mark, a bare year with a full stop and ranges of years.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace talvex_textnorm::lang::fi {

// The month names in the partitive, month 1 first.
extern const std::array<std::string_view, 12> MONTHS;

// The ordinal words of a day of the month written in one or two digits.
std::optional<std::string> day(std::string_view text);
std::optional<std::string> date(std::string_view text);

}  // namespace talvex_textnorm::lang::fi
