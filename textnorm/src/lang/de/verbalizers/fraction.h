#pragma once

// The German fraction verbalizer and the spoken fraction of number words.

#include "../mod.h"

namespace talvex_textnorm::lang::de::verbalizers::fraction {

// The numerator words, a space and the fraction word of the denominator words.
std::string fraction_default(std::string_view numerator, std::string_view denominator);

std::optional<Reading> verbalize(const tag::FieldList & fields);

}  // namespace talvex_textnorm::lang::de::verbalizers::fraction
