#pragma once

// The verbalizer of `date` tokens: a year alone, a month first (january fifth twenty
// twenty), a day first (the fifth of january) or a period first (the first half of ...).

#include "../../../tag.h"
#include "../../common.h"

#include <optional>
#include <string>
#include <string_view>

namespace talvex_textnorm::lang::en::verbalizers::date {

std::optional<std::string> date(const tag::FieldList & fields);
// The text without its trailing blanks, or nothing when only blanks remain.
std::optional<std::string> year_value(std::string_view text);
// Skips one preserve_order; the text when the list is then at its end.
std::optional<std::string> finish(common::Fields & f, std::string text);

}  // namespace talvex_textnorm::lang::en::verbalizers::date
