#pragma once

// The spoken text of a `money` token: the amount words with the currency name, the minor
// part with its unit name, and a per-unit phrase.

#include "../../../tag.h"

#include <optional>
#include <string>

namespace talvex_textnorm::lang::hu::verbalizers::money {

std::optional<std::string> verbalize(const tag::FieldList & fields);

}  // namespace talvex_textnorm::lang::hu::verbalizers::money
