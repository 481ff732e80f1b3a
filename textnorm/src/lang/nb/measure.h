#pragma once

// Norwegian measures: a number and a unit symbol («5 kg», «2,5 l», «100 km/t», «3 stk»,
// «20 °C»), with the unit rows of nb-symbol-units.tsv and nb-counted-units.tsv found by
// the last character of the text.

#include "number.h"

#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::nb::measure {

// The readings of a number alone; `neuter` reads a final one as "ett" and adds the halves.
Readings numbers(std::string_view text, bool neuter);
// The readings with half agreeing with a neuter noun: «½» is ett halvt, «1 1/2» ett og
// ett halvt; none for a number without a half.
Readings halves(std::string_view text);
// The readings of a number followed by a unit symbol.
Readings single(std::string_view text);

// The number of unit rows whose symbol is exactly `unit`.
size_t unit_count(std::string_view unit);
// A whole amount and the first unit row of `unit`, symbol units before counted units;
// nothing when no row has that symbol or the amount has no words.
std::optional<std::string> amount_and_unit(std::string_view amount, std::string_view unit);

}  // namespace talvex_textnorm::lang::nb::measure
