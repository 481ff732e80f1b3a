#pragma once

// The German ordinal verbalizer and the ordinal stems of number words.

#include "../mod.h"

namespace talvex_textnorm::lang::de::verbalizers::ordinal {

// `words` with its last number word replaced by its ordinal stem, or none.
std::optional<std::string> stem(std::string_view words);

std::optional<Reading> verbalize(const tag::FieldList & fields);

}  // namespace talvex_textnorm::lang::de::verbalizers::ordinal
