#pragma once

// The spoken text of a `fraction` token: a whole part joined with "és", the numerator and
// the denominator noun.

#include "../../../tag.h"

#include <optional>
#include <string>

namespace talvex_textnorm::lang::hu::verbalizers::fraction {

std::optional<std::string> verbalize(const tag::FieldList & fields);

}  // namespace talvex_textnorm::lang::hu::verbalizers::fraction
