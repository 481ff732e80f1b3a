#pragma once

// Writes one parsed Malayalam token as words: the readers put the words into the fields,
// the verbalizers check the token's shape and join them.

#include "../../tag.h"

#include <optional>
#include <string>

namespace talvex_textnorm::lang::ml::verbalize {

// The written text of one token, or nothing when it has no Malayalam verbalization.
std::optional<std::string> one(const tag::FieldList & fields);

}  // namespace talvex_textnorm::lang::ml::verbalize
