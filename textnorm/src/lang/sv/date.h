#pragma once

// Swedish dates: decades ("1990-talet", "1980s"), years with an era ("44 f.Kr."), month
// first ("maj 2024"), day first ("3 maj", "3:e maj 2024", "tredje maj") and numeric forms
// ("2024-05-03", "03.05.2024").

#include "../../tag.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace talvex_textnorm::lang::sv::date {

// The words of a year of one to four digits ("nittonåttiofyra"), or none.
std::optional<std::string> format_year(std::string_view digits);

// The readings that start at `pos`: (end, tag text).
std::vector<std::pair<size_t, std::string>> match_date(std::u32string_view chars, size_t pos);

// The text with each range of two days and months written with points and no year
// ("24.12.–06.01.") as the days before their months' names and "till" ("24 december till 6
// januari"): a day up to 31 and a month up to 12 of one or two ASCII digits, each followed by a
// point, after no letter, digit or point, "–" or "-" between, no digit after the second, nor a
// blank and one. The last point stays where it ends the sentence. Nothing when the text holds none.
std::optional<std::u32string> yearless_day_month_ranges_named(std::u32string_view chars);

}  // namespace talvex_textnorm::lang::sv::date

namespace talvex_textnorm::lang::sv {

std::optional<std::string> verbalize_date(const tag::FieldList & fields);

}  // namespace talvex_textnorm::lang::sv
