#pragma once

// The spoken text of a `telephone` token: the country part, the number and the extension,
// whose words the tagger has already written.

#include "../../../tag.h"

#include <optional>
#include <string>

namespace talvex_textnorm::lang::hu::verbalizers::telephone {

std::optional<std::string> verbalize(const tag::FieldList & fields);

}  // namespace talvex_textnorm::lang::hu::verbalizers::telephone
