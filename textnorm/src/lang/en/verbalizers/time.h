#pragma once

// The verbalizer of `time` tokens: a clock reading (five thirty PM), the o'clock reading of
// a bare hour, or a duration when seconds are given (two hours five minutes and ten seconds).

#include "../../../tag.h"
#include "../../common.h"

#include <optional>
#include <string>

namespace talvex_textnorm::lang::en::verbalizers::time {

std::optional<std::string> time(const tag::FieldList & fields);
// Appends the optional suffix (when allowed) and zone; the text when the list then ends.
std::optional<std::string> tail(common::Fields & f, std::string text, bool suffix_allowed);
// The duration text without its "o" readings (o one minutes: one minute).
std::string fix_o(std::string text);

}  // namespace talvex_textnorm::lang::en::verbalizers::time
