#pragma once

// No-break spaces keep a field value that holds spaces one value.

#include "../common.h"

#include <string>
#include <string_view>

namespace talvex_textnorm::lang::de {

using common::NBSP;

using common::nbsp_as_space;

}  // namespace talvex_textnorm::lang::de
