#pragma once

// The spoken text of a `time` token: the hour, minute and second words with their unit
// words, a suffix word and a zone.

#include "../../../tag.h"

#include <optional>
#include <string>

namespace talvex_textnorm::lang::hu::verbalizers::time {

std::optional<std::string> verbalize(const tag::FieldList & fields);

}  // namespace talvex_textnorm::lang::hu::verbalizers::time
