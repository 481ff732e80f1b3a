#pragma once

// The Portuguese decimal verbalizer: «[menos ]integer[ vírgula digits][ quantity]».

#include "../../common.h"

#include <optional>
#include <string>

namespace talvex_textnorm::lang::pt::verbalizers::decimal {

// `negative`, `integer_part`, `fractional_part` and `quantity` at the cursor, spoken; the
// cursor stays after the last field read.
std::optional<std::string> numbers(common::Fields & fields);
std::optional<std::string> verbalize(const tag::FieldList & fields);

}  // namespace talvex_textnorm::lang::pt::verbalizers::decimal
