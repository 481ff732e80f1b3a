#pragma once

// Malayalam clock times, the month, era and clock tables, the day and year readers and
// the date readings of a span.

#include "../../text.h"
#include "number.h"

#include <optional>
#include <string>
#include <string_view>

namespace talvex_textnorm::lang::ml::datetime {

const text::Table & months();
const text::Table & month_names();
const text::Table & eras();
const text::Table & hours();
const text::Table & minutes();
const text::Table & seconds();

void time(std::string_view text, Readings & readings);
// The value of the first row whose key is `text`.
std::optional<std::string> lookup(const text::Table & table, std::string_view text);
// lookup by the ASCII digits of a text of digits.
std::optional<std::string> digit_lookup(const text::Table & table, std::string_view text);
std::optional<std::string> day(std::string_view text);
// With `four_digits`, only a year of four digits beginning with 1 or 2.
std::optional<std::string> year(std::string_view text, bool four_digits);
std::string fld(std::string_view name, std::string_view value);
void emit(Readings & readings, std::string_view fields, int64_t weight);
// The date readings of a span; `numeric_start` when it starts with a digit or a minus.
void dates(std::string_view text, bool numeric_start, Readings & readings);
// A time zone and its offset ("UTC+5:30", "GMT-3"): the zone's letters, plus or minus and the
// hours and minutes of the offset.
void zone_offset(std::string_view text, Readings & readings);

// The word for the part of the day of an hour from 1 to 12, before noon or after (`afternoon`).
std::string_view day_period(bool afternoon, unsigned hour);

}  // namespace talvex_textnorm::lang::ml::datetime
