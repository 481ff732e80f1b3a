#pragma once

// The Kannada verbalizers: each token's fields, already in Kannada words, joined with the
// connecting words of its class.

#include "../../tag.h"

#include <optional>
#include <string>

namespace talvex_textnorm::lang::kn::verbalize {

// The spoken words of one token, or nothing when its fields do not fit in this order.
std::optional<std::string> token(const tag::FieldList & fields);

}  // namespace talvex_textnorm::lang::kn::verbalize
