#pragma once

// The Tagalog readers: tests of numeric spans and the tag texts of numbers, dates, clock
// times and money, their field values already Tagalog words.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace talvex_textnorm::lang::tl::taggers {

struct Signed {
    std::string_view            rest;
    std::optional<std::string_view> sign;  // the value of a `negative` field
};
Signed signed_text(std::string_view text);

bool number_char(char32_t c);
bool cardinal_input(std::string_view text);
bool decimal_input(std::string_view text);
std::optional<std::string> card(std::string_view text);
std::optional<std::string> decimal(std::string_view text);
std::optional<std::string> fraction(std::string_view text);
// One side of a range: a whole number, or one with a decimal point ("3.9" tatlo punto siyam).
std::optional<std::string> range_side(std::string_view text);
// Ranges, scores, digit strings and short comma lists, each with its cost.
std::vector<std::pair<double, std::string>> card_compound(std::string_view text);
std::optional<std::string> ordinal_word(uint32_t n);
std::optional<uint32_t> roman_number(std::string_view text);
// A `name` field whose value keeps its blanks as no-break spaces.
std::string name(std::string_view text);

std::optional<std::string> month_name(std::string_view word);
std::optional<std::string> month_num(std::string_view text);
std::optional<std::string> day(std::string_view text);
// Date readings: kind 0 for the month-first numeric form, 1 for the others.
std::vector<std::pair<int, std::string>> date(std::string_view text);

struct ClockParts {
    std::string                hours;
    std::optional<std::string> minutes;
    std::optional<std::string> seconds;
};
// A month from 2 to 12 and a day from 13 to 31 over a slash ("12/25").
bool month_day_shape(std::string_view text);
// A month and any day over a slash, "12/1" una ng Disyembre, as a date after "sa" reads; unless
// `past`, a fraction with a small denominator ("1/2", "3/4") is none.
std::optional<std::string> short_month_day(std::string_view text, bool past);
// A month and a year of this era over a slash, as on a label ("08/2027").
bool month_year_shape(std::string_view text);
bool clock_input(std::string_view text, char separator);
std::optional<ClockParts> clock_parts(std::string_view text, char separator);
// The spoken half of the day for its written mark after the clock time `clock` ("3 pm" is
// "ng hapon", "7 pm" "ng gabi"), or nothing.
const char * day_half(std::string_view mark, std::string_view clock);
// An hour from 1 to 12 and a mark of the half of the day after it, glued or after one
// blank ("7pm", "7 a.m."): the hour's words and the spoken half, or nothing.
std::optional<std::pair<std::string, const char *>> marked_hour(std::string_view text);
// A clock time "9", "9:30" after "alas", in the Spanish words Filipinos tell the time with:
// "alas nuwebe y medya", "ala una y kinse"; `capital` writes "Alas".
std::optional<std::string> spanish_clock(std::string_view t, bool capital);

std::vector<std::string> money(std::string_view text);
// The most blanks a text with a money reading holds.
size_t money_blanks();

}  // namespace talvex_textnorm::lang::tl::taggers
