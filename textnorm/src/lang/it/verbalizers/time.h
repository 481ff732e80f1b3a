#pragma once

// The Italian time verbalizer: hours, "e un quarto", "e mezza", minutes and seconds.

#include "../../../tag.h"

#include <optional>
#include <string>
#include <string_view>

namespace talvex_textnorm::lang::it::verbalizers::time {

// The words of a number of 0 to 99 written without leading zeros.
std::optional<std::string> number(std::string_view digits);
std::optional<std::string> verbalize(const tag::FieldList & fields);

}  // namespace talvex_textnorm::lang::it::verbalizers::time
