#pragma once

// Dates (numeric, with a month word, ISO), ranges of years, decades and years with an era.

#include "../number.h"

#include <array>
#include <optional>
#include <string>

namespace talvex_textnorm::lang::el::taggers::date {

// Genitive month names, January first; also the month words accepted after a day.
extern const std::array<std::string_view, 12> MONTHS;

struct Abbreviation {
    std::string_view written;
    std::string_view month;
};
// Month abbreviations with their point ("Δεκ."), read as the genitive month name.
extern const std::array<Abbreviation, 16> MONTH_ABBREVIATIONS;

struct IsoDate {
    std::string year;
    std::string month;
    std::string day;
};

number::Words day(std::string_view text);
number::Words date(std::string_view text);
// A day and a month with a slash ("29/12"), read where the words before it make it a date.
number::Words day_month(std::string_view text);
std::optional<IsoDate> iso_date(std::string_view text);

}  // namespace talvex_textnorm::lang::el::taggers::date
