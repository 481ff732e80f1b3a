#pragma once

// Roman numerals in context: after a word such as "kapitel" as a cardinal ("kapitel XIV"),
// after a regnal given name as an ordinal with "den" ("Karl XII").

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace talvex_textnorm::lang::sv::roman {

// The readings that start at `pos`: (end, spoken text with blanks as U+00A0).
std::vector<std::pair<size_t, std::string>> match_roman(std::u32string_view chars, size_t pos);

}  // namespace talvex_textnorm::lang::sv::roman
