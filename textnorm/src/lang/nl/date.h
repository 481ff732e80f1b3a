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
// The text with each day and month over a hyphen after a day of the week, or a day past its month
// after op, vóór, uiterlijk or vanaf, written with the month's name (do 9-1 as do 9 januari, op
// 24-12 as op 24 december), where no range follows: a day of 1 to 31 and a month of 1 to 12, one
// or two ASCII digits each, after no letter or digit, then no letter, digit, hyphen or slash.
// Nothing when the text holds none.
std::optional<std::u32string> day_months_after_words_named(std::u32string_view chars);

}  // namespace talvex_textnorm::lang::nl::date
