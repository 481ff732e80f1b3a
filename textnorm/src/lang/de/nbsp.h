#pragma once

// No-break spaces keep a field value that holds spaces one value.

#include "../common.h"

#include <string_view>

namespace talvex_textnorm::lang::de {

inline constexpr std::string_view NBSP = "\xC2\xA0";

using common::nbsp_as_space;

}  // namespace talvex_textnorm::lang::de
