#pragma once

// The fields of a Dutch date: day numbers, months as numbers, names or abbreviations, years.

#include "cardinal.h"

#include <optional>
#include <string>
#include <string_view>

namespace talvex_textnorm::lang::nl::date {

// The words of a two-byte day field ("05" reads "vijf"); nothing for "00".
std::optional<std::string> day(std::string_view text);
// The month name of a number (1 to 12, "01" to "09"), a full name or an abbreviation.
std::optional<std::string_view> month(std::string_view text);
// A year of 4 to 6 digits without a leading "0".
Readings years(std::string_view text);

}  // namespace talvex_textnorm::lang::nl::date
