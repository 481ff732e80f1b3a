#pragma once

// All readings of the number before a Czech percent or per-mille sign.

#include "numbers.h"

#include <string_view>

namespace talvex_textnorm::lang::cs::percent {

// The number's readings with " procent" (the fixed words for a lone 1 to 4) or " promile".
Readings single(std::string_view number, bool is_percent);
// The number's readings without a unit word: cardinal, then decimal.
Readings numeric(std::string_view number);

}  // namespace talvex_textnorm::lang::cs::percent
