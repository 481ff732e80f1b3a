#pragma once

// The German time verbalizer.

#include "../mod.h"

namespace talvex_textnorm::lang::de::verbalizers::time {

// The words of an hour, minute or second of one or two digits without a leading 0.
std::optional<std::string> number(std::string_view s);

std::optional<Reading> verbalize(const tag::FieldList & fields);

}  // namespace talvex_textnorm::lang::de::verbalizers::time
