#pragma once

// Hebrew ordinals: 1. to 10. and the definite forms written "ה-5".

#include "reading.h"

namespace talvex_textnorm::lang::he::ordinal {

Readings readings(std::string_view text);

// The feminine ordinal of "1" to "10" without the article: "3" is שלישית.
std::optional<std::string> feminine(std::string_view digits);

}  // namespace talvex_textnorm::lang::he::ordinal
