#pragma once

// The verbalizer of `telephone` tokens: the tagger spells the digits, this joins the
// country code, the number and the extension.

#include "../../../tag.h"

#include <optional>
#include <string>

namespace talvex_textnorm::lang::en::verbalizers::telephone {

std::optional<std::string> telephone(const tag::FieldList & fields);

}  // namespace talvex_textnorm::lang::en::verbalizers::telephone
