#pragma once

// The Italian decimal verbalizer: the integer words, "virgola" and the fractional words,
// and the quantity word.

#include "../../common.h"

#include <optional>
#include <string>

namespace talvex_textnorm::lang::it::verbalizers::decimal {

// An optional negative, integer_part, an optional fractional_part and an optional
// quantity (followed by " di" when `with_di` is set); none without a fractional part
// or a quantity.
std::optional<std::string> body(common::Fields & cursor, bool with_di);
// body without " di"; the fields must then be used up.
std::optional<std::string> verbalize(common::Fields & cursor);
std::optional<std::string> verbalize_fields(const tag::FieldList & fields);

}  // namespace talvex_textnorm::lang::it::verbalizers::decimal
