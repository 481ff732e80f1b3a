#pragma once

// The Portuguese fraction verbalizer: «um meio», «três quartos», «cinco onze avos», a whole
// part joined with «e».

#include "../../common.h"

#include <optional>
#include <string>

namespace talvex_textnorm::lang::pt::verbalizers::fraction {

// `negative`, `integer_part`, `numerator`, `denominator` and `morphosyntactic_features`
// at the cursor, spoken; the cursor stays after them.
std::optional<std::string> inner(common::Fields & fields);
std::optional<std::string> verbalize(const tag::FieldList & fields);

}  // namespace talvex_textnorm::lang::pt::verbalizers::fraction
