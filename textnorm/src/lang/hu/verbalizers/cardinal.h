#pragma once

// The spoken text of a `cardinal` token, whose words the tagger has already written.

#include "../../../tag.h"

#include <optional>
#include <string>

namespace talvex_textnorm::lang::hu::verbalizers::cardinal {

std::optional<std::string> verbalize(const tag::FieldList & fields);

}  // namespace talvex_textnorm::lang::hu::verbalizers::cardinal
