#pragma once

// Telugu dates: numeric day-month-year and ISO dates, year ranges, decades, years with an
// era and dates written with a Telugu month name or its abbreviation. The tag holds the
// day and year as words and the full month name.

#include "../../lattice.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::te::date {

constexpr int32_t DATE_ID = 5;

struct MonthForm {
    std::string_view form;
    std::string_view month;
};

// The month forms whose first character is `c`, in the order they are tried.
const std::vector<MonthForm> * month_forms(char32_t c);

std::optional<unsigned> parse_day(std::string_view text);
// Four digits, 1000 to 2999.
std::optional<std::string_view> parse_year_4(std::string_view text);
// One to four digits without a leading zero.
std::optional<std::string_view> parse_year_any(std::string_view text);

void classify(std::string_view text, size_t end, std::vector<lattice::Candidate> & out);

}  // namespace talvex_textnorm::lang::te::date
