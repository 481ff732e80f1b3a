#pragma once

// The German measure verbalizer.

#include "../mod.h"

namespace talvex_textnorm::lang::de::verbalizers::measure {

std::optional<Reading> verbalize(const tag::FieldList & fields);

}  // namespace talvex_textnorm::lang::de::verbalizers::measure
