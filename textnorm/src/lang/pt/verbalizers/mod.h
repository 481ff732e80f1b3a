#pragma once

// What the Portuguese verbalizers share: the repair of fields glued into one value, and
// the connecting words of their tables.

#include "../graph_utils.h"

#include "../../../tag.h"

#include <string>
#include <string_view>

namespace talvex_textnorm::lang::pt::verbalizers {

// `fields` with every string value that holds further fields (`12"fractional_part: "5`)
// split into those fields, at any depth.
tag::FieldList expand(const tag::FieldList & fields);

// The second field of the row `key` of `rows` (or `fallback`), trimmed of white space at
// the start when `front` and at the end when `back`.
std::string spec_word(const graph_utils::Rows & rows, std::string_view key, std::string_view fallback, bool front,
                      bool back);

}  // namespace talvex_textnorm::lang::pt::verbalizers
