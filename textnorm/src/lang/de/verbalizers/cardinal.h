#pragma once

// The German cardinal verbalizer.

#include "../mod.h"

namespace talvex_textnorm::lang::de::verbalizers::cardinal {

std::optional<Reading> verbalize(const tag::FieldList & fields);

}  // namespace talvex_textnorm::lang::de::verbalizers::cardinal
