#pragma once

// The German decimal verbalizer.

#include "../mod.h"

namespace talvex_textnorm::lang::de::verbalizers::decimal {

std::optional<Reading> verbalize(const tag::FieldList & fields);

}  // namespace talvex_textnorm::lang::de::verbalizers::decimal
