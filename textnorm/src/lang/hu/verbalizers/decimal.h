#pragma once

// The spoken text of a `decimal` token: the integer words, "egész" and the fraction words,
// and a quantity word.

#include "../../../tag.h"

#include <optional>
#include <string>

namespace talvex_textnorm::lang::hu::verbalizers::decimal {

std::optional<std::string> verbalize(const tag::FieldList & fields);

}  // namespace talvex_textnorm::lang::hu::verbalizers::decimal
