#pragma once

// Bulgarian ordinal words of 1 to 9999 in the three genders.

#include "graph_utils.h"

#include <optional>
#include <string>
#include <string_view>

namespace talvex_textnorm::lang::bg::ordinal {

// 1 to 4 ASCII digits without a leading zero; nothing for anything else.
std::optional<std::string> ordinal(std::string_view digits, Gender gender);

}  // namespace talvex_textnorm::lang::bg::ordinal
