#pragma once

// The spoken text of an `ordinal` token, whose words the tagger has already written.

#include "../../../tag.h"

#include <optional>
#include <string>

namespace talvex_textnorm::lang::hu::verbalizers::ordinal {

std::optional<std::string> verbalize(const tag::FieldList & fields);

}  // namespace talvex_textnorm::lang::hu::verbalizers::ordinal
