#pragma once

// Polish readings of dates and clock times: days and years as masculine genitive
// ordinals, hours as feminine ordinals, minutes and seconds as cardinals.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::pl::datetime {

// The text with the point of every "r." dropped whose date opens its sentence after a
// preposition ("W 2023 r. Kraków miał gości"): the sentence goes on after it, though a capital
// follows; nothing where none stands.
std::optional<std::u32string> year_points_in_sentence(std::u32string_view chars);
// Whether `text` is a day of 1 to 31 and a month of 1 to 12 joined by a point, one or two digits
// each ("1.6", "15.06").
bool day_and_month(std::string_view text);
// A day of 1 to 31 in one or two digits, as a masculine genitive ordinal.
std::optional<std::string> day(std::string_view text);
// The day `digits` ending at `end` when " do ", a day and a month name follow it: the first
// day of a span, "od 10 do 15 maja".
std::optional<std::string> day_before_span(std::u32string_view chars, size_t end, std::string_view digits);
// Whether a blank and a date, "21 czerwca" or "21.06", follow `end`.
bool date_follows(std::u32string_view chars, size_t end);
// A four-digit year as a masculine genitive ordinal followed by "roku".
std::optional<std::string> year(std::string_view text);
// H:MM or H:MM:SS and nothing else; `genitive` inflects the hour.
std::optional<std::string> time_core(std::string_view text, bool genitive);
// One digit of hours, minutes and seconds ("2:01:09") read as a duration: dwie godziny jedna
// minuta dziewięć sekund.
std::optional<std::string> duration(std::string_view text);
// Every reading of a clock time with an optional meridiem marker, zone and offset.
std::vector<std::string> time_single(std::string_view text, bool genitive);

}  // namespace talvex_textnorm::lang::pl::datetime
