#pragma once

// The Italian cardinal verbalizer: the tagger wrote the words, "meno" marks a negative.

#include "../../common.h"

#include <optional>
#include <string>

namespace talvex_textnorm::lang::it::verbalizers::cardinal {

// The fields from the cursor on: an optional negative, then integer, then nothing.
std::optional<std::string> verbalize(common::Fields & cursor);
std::optional<std::string> verbalize_fields(const tag::FieldList & fields);

}  // namespace talvex_textnorm::lang::it::verbalizers::cardinal
