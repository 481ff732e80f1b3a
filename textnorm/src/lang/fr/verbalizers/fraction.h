#pragma once

// The spoken French fraction: denominators as ordinals, or their own words (demi,
// tiers, quart).

#include "../../../tag.h"

#include <optional>
#include <string>

namespace talvex_textnorm::lang::fr::verbalizers::fraction {

std::optional<std::string> verbalize(const tag::FieldList & fields);

}  // namespace talvex_textnorm::lang::fr::verbalizers::fraction
