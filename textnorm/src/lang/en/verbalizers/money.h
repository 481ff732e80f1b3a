#pragma once

// The verbalizer of `money` tokens: major and minor amounts with their currency words
// (five dollars twenty cents), or a decimal amount with the major currency (two point five
// million dollars), optionally followed by a per-unit phrase (per hour).

#include "../../../tag.h"

#include <optional>
#include <string>

namespace talvex_textnorm::lang::en::verbalizers::money {

std::optional<std::string> money(const tag::FieldList & fields);
// The spoken amount of a list without its per-unit field.
std::optional<std::string> body(const tag::FieldList & fields);

}  // namespace talvex_textnorm::lang::en::verbalizers::money
