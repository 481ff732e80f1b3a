#pragma once

// The verbalizers of `decimal` and `fraction` tokens and the readers they share with the
// classes that embed decimals and fractions.

#include "../../common.h"

#include <optional>
#include <string>

namespace talvex_textnorm::lang::en::verbalizers::decimal {

// The decimal fields from the cursor's position on (negative, integer_part,
// fractional_part, quantity, each optional).
std::optional<std::string> numbers(common::Fields & fields);
std::optional<std::string> decimal(const tag::FieldList & fields);
// The fraction fields from the cursor's position on (integer_part optional, numerator,
// denominator).
std::optional<std::string> fraction_graph(common::Fields & fields);
std::optional<std::string> fraction(const tag::FieldList & fields);

}  // namespace talvex_textnorm::lang::en::verbalizers::decimal
