#pragma once

// The German money verbalizer.

#include "../mod.h"

namespace talvex_textnorm::lang::de::verbalizers::money {

std::optional<Reading> verbalize(const tag::FieldList & fields);

}  // namespace talvex_textnorm::lang::de::verbalizers::money
