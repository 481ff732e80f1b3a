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

}  // namespace talvex_textnorm::lang::sv::date

namespace talvex_textnorm::lang::sv {

std::optional<std::string> verbalize_date(const tag::FieldList & fields);

}  // namespace talvex_textnorm::lang::sv
