#pragma once

// Malayalam amounts of money and measures: a currency or a unit before or after a
// number, abbreviated magnitudes, minor units, ranges and prices per unit.

#include "../../text.h"
#include "number.h"

#include <optional>
#include <string>
#include <string_view>

namespace talvex_textnorm::lang::ml::amount {

const text::Table & currencies();
const text::Table & units();

void money(std::string_view text, Readings & readings);
// A number with a magnitude letter (5K, 2.5M).
std::optional<Words> shorthand(std::string_view text);
void measure(std::string_view text, Readings & readings);

}  // namespace talvex_textnorm::lang::ml::amount
