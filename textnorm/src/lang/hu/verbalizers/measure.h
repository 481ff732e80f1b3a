#pragma once

// The spoken text of a `measure` token: its number, spoken by the number's own verbalizer,
// and its units, in the order they stand.

#include "../../../tag.h"

#include <optional>
#include <string>

namespace talvex_textnorm::lang::hu::verbalizers::measure {

std::optional<std::string> verbalize(const tag::FieldList & fields);

}  // namespace talvex_textnorm::lang::hu::verbalizers::measure
