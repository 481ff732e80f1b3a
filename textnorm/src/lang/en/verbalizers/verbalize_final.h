#pragma once

// The English verbalize step: repairs a quantity glued into a fractional part, then
// dispatches one token by its class name.

#include "../../../tag.h"

#include <optional>
#include <string>

namespace talvex_textnorm::lang::en::verbalizers::verbalize_final {

// The field holds a `fractional_part` with a quantity glued into it, at any depth.
bool has_glued(const tag::Field & field);
// A repaired copy of `fields`, or nothing when no field is glued. The strings of the
// repaired fields are views into the original fields' text.
std::optional<tag::FieldList> split_glued(const tag::FieldList & fields);
// The spoken text of one token (one ordering of its fields), or nothing.
std::optional<std::string> verbalize_inner(const tag::FieldList & fields);
std::optional<std::string> cardinal(const tag::FieldList & fields);

}  // namespace talvex_textnorm::lang::en::verbalizers::verbalize_final
