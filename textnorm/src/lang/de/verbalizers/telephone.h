#pragma once

// The German telephone verbalizer.

#include "../mod.h"

namespace talvex_textnorm::lang::de::verbalizers::telephone {

std::optional<Reading> verbalize(const tag::FieldList & fields);

}  // namespace talvex_textnorm::lang::de::verbalizers::telephone
