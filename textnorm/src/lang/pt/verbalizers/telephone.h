#pragma once

// The Portuguese telephone verbalizer: the prefix, the digits and the extension, joined.

#include "../../common.h"

#include <optional>
#include <string>

namespace talvex_textnorm::lang::pt::verbalizers::telephone {

// Optionally `country_code`, then `number_part`, then optionally `extension`.
std::optional<std::string> verbalize(const tag::FieldList & fields);

}  // namespace talvex_textnorm::lang::pt::verbalizers::telephone
