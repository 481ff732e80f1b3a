#pragma once

// Whole numbers of the Greek union: plain cardinals, leading zeros, the approximate,
// plus-minus and minus signs, ranges and lists.

#include "../number.h"

namespace talvex_textnorm::lang::el::taggers::cardinal {

number::Words all_cardinal(std::string_view text);

}  // namespace talvex_textnorm::lang::el::taggers::cardinal
