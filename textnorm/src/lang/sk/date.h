#pragma once

// Slovak ISO dates written as a date tag, the genitive day and month words, and the year
// markers cut off the end of a year.

#include "mod.h"

#include <array>
#include <string_view>
#include <utility>

namespace talvex_textnorm::lang::sk::date {

extern const std::array<std::string_view, 31> DAY_GENITIVES;
extern const std::array<std::string_view, 12> MONTH_GENITIVES;

// "YYYY-MM-DD" as a date tag with the year, month and day words.
Text iso(std::string_view text);
// The year without one trailing year marker, and whether one was removed.
std::pair<std::string_view, bool> suffix(std::string_view text);

}  // namespace talvex_textnorm::lang::sk::date
