#pragma once

// Second readings of Czech numbers for the path search to weigh: a bare "milion" or
// "miliarda", a decimal fraction read the other way, a zero-led number digit by digit.

#include "numbers.h"

#include <optional>
#include <string>
#include <string_view>

namespace talvex_textnorm::lang::cs::alternatives {

// The reading itself at no cost, then every variant without "jeden" / "jedna" before
// "milion" / "miliarda", 0.1 for each word dropped.
Readings scale_paths(std::string_view reading);
// At most one reading: the fraction part of a decimal read the other way.
Readings decimal_paths(std::string_view text);
// A zero-led integer spelled digit by digit, when that differs from its cardinal.
std::optional<std::string> leading_zero_path(std::string_view text);

}  // namespace talvex_textnorm::lang::cs::alternatives
