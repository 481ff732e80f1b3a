#pragma once

// Slovak ordinals (a number with a final period, a few hyphenated case forms) and
// fractions (vulgar fraction characters and the listed slash fractions, after an optional
// whole number and minus).

#include "mod.h"

#include <string_view>

namespace talvex_textnorm::lang::sk::ordfrac {

Text ordinal(std::string_view text);
Text fraction(std::string_view text);
// The reading of a fraction of the table alone («3/4», «¾» tri štvrtiny), or nothing.
Text listed(std::string_view text);

}  // namespace talvex_textnorm::lang::sk::ordfrac
