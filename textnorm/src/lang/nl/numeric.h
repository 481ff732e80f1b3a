#pragma once

// Dutch readings of numbers written with digits: grouped integers, decimals with a comma or
// a point, and the cardinal readings of a span (signs, digit strings, lists and ranges).

#include "cardinal.h"

#include <string_view>

namespace talvex_textnorm::lang::nl {

// A leading "-" or U+2212: the number after it, or nothing.
std::optional<std::string_view> after_sign(std::string_view text);
// The range dash (U+002D, U+2013, U+2014) at byte i, as its byte length, or 0.
size_t range_dash_at(std::string_view text, size_t i);
// `text` without tab, line feed, carriage return, space and U+00A0 at its end (its start).
std::string_view trim_end_blanks(std::string_view text);
std::string_view trim_start_blanks(std::string_view text);

namespace numeric {

// "2024", «1.000.000», «12 500».
Readings integer(std::string_view text);
// "3,14", «-0,5», "2.5".
Readings decimal(std::string_view text);
// A dash range with a decimal at one end or both: «1,2–3,4».
Readings decimal_range(std::string_view text);
// Integers, negatives, digit strings, comma lists and dash ranges.
Readings cardinal(std::string_view text);
// A number in e-notation: 6,02e23 is zes komma nul twee maal tien tot de macht drieëntwintig,
// 1e-3 een maal tien tot de macht min drie.
std::optional<std::string> scientific(std::string_view text);

}  // namespace numeric
}  // namespace talvex_textnorm::lang::nl
