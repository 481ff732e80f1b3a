#pragma once

// Dutch readings of quantities with a unit («5 km», «50%», «-3 °C», «2,5 kWh»), of
// approximate quantities («~5 km») and of ranges («5-10 km»).

#include "cardinal.h"

#include <optional>
#include <string>
#include <string_view>

namespace talvex_textnorm::lang::nl::measure {

// The words of an exact unit key ("kWh" gives "kilowattuur").
std::optional<std::string_view> unit_words(std::string_view key);
// The unit words after one: een minuut, een seconde.
std::string_view singular(std::string_view words);
// Whether `text` is a non-empty prefix (at character boundaries) of a unit key.
bool is_unit_prefix(std::string_view text);

// Decimal, integer and negative readings of the number of a measure.
Readings numbers(std::string_view number);
// A number followed by a unit or a degree form.
Readings base(std::string_view text);
// Plain, approximate and range readings.
Readings parse(std::string_view text);

// The text with the slash of a blood pressure before mmHg written as "over" ("120/80 mmHg" as
// "120 over 80 mmHg"); nothing when it holds none.
std::optional<std::u32string> pressures_over(std::u32string_view chars);

}  // namespace talvex_textnorm::lang::nl::measure
