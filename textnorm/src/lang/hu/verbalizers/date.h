#pragma once

// The spoken text of a `date` token: year, month and day in this order.

#include "../../../tag.h"

#include <optional>
#include <string>

namespace talvex_textnorm::lang::hu::verbalizers::date {

std::optional<std::string> verbalize(const tag::FieldList & fields);

}  // namespace talvex_textnorm::lang::hu::verbalizers::date
