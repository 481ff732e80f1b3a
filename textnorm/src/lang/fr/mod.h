#pragma once

// The French grammar: one union over the French taggers, its own punctuation
// classifier, and the verbalization of the tokens they write.

#include "../../pipeline.h"

#include <optional>
#include <string>

namespace talvex_textnorm::lang::fr {

// The grammar of code "fr", built on first use.
const pipeline::Grammar & grammar();

// The spoken words of a token's field list: a `name` string or one class dict.
std::optional<std::string> verbalize(const tag::FieldList & fields);

}  // namespace talvex_textnorm::lang::fr
