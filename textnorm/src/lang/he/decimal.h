#pragma once

// Hebrew decimals: signed numbers with a decimal point, scaled shorthand (5k, 2.5M) and
// ranges of two decimals.

#include "reading.h"

namespace talvex_textnorm::lang::he::decimal {

// The readings of a signed number with a decimal point; empty when the text is none.
Readings decimal_num(std::string_view text);
Readings readings(std::string_view text);

}  // namespace talvex_textnorm::lang::he::decimal
