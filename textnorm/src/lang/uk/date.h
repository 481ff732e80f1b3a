#pragma once

// The fields of Ukrainian dates: a numeric day or month, the day of the month as a
// neuter ordinal and the year as a genitive ordinal.

#include <optional>
#include <string>
#include <string_view>

namespace talvex_textnorm::lang::uk::date {

// The value 1 to `max` of a one- or two-digit field (a leading zero allowed).
std::optional<unsigned> component(std::string_view text, unsigned max);
// The day of the month as a neuter ordinal (*п'яте*).
std::optional<std::string> day(std::string_view text);
// A two- or four-digit year as a genitive ordinal (*дві тисячі двадцять третього*).
std::optional<std::string> numeric_year(std::string_view text);
// The genitive name of month 1 to 12 (*березня*).
std::string_view month_name(unsigned month);
// The month 1-12 abbreviated with its point: "січ.", "лист.".
std::string_view month_abbreviation(unsigned month);

}  // namespace talvex_textnorm::lang::uk::date
