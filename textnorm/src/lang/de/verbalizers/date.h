#pragma once

// The German date verbalizer.

#include "../mod.h"

namespace talvex_textnorm::lang::de::verbalizers::date {

// The spoken month: a month name itself, otherwise the ordinal of month words.
std::optional<std::string> month(std::string_view m);

std::optional<Reading> verbalize(const tag::FieldList & fields);

}  // namespace talvex_textnorm::lang::de::verbalizers::date
