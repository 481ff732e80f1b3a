#pragma once

// Norwegian dates: a day with a month name and a year («5. mai 2024»), numeric dates
// («17.05.2024»), ranges of years, decades and years with an era («500 f.Kr.»).

#include "number.h"

#include <array>
#include <optional>
#include <string_view>

namespace talvex_textnorm::lang::nb::date {

extern const std::array<std::string_view, 12> MONTHS;

// The ordinal of a day number (one trailing full stop dropped).
Readings day(std::string_view text);
// A month number 1 to 12, a lower-case month name or an abbreviation.
std::optional<std::string_view> month(std::string_view text);
// The spoken forms of a four-digit year, then its cardinal variants (0.1 more).
Readings year(std::string_view text);
Readings parse(std::string_view text);
// The first of two decades that share their ending, «1920-» in «1920- og 30-tallet»: «nitten
// tjue».
Readings shared_decade(std::string_view text);

}  // namespace talvex_textnorm::lang::nb::date
