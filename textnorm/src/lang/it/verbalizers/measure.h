#pragma once

// The Italian measure verbalizer: the number and the unit in the order the tagger wrote.

#include "../../../tag.h"

#include <optional>
#include <string>

namespace talvex_textnorm::lang::it::verbalizers::measure {

std::optional<std::string> verbalize(const tag::FieldList & fields);

}  // namespace talvex_textnorm::lang::it::verbalizers::measure
