#pragma once

// Hebrew ordinals: 1. to 10. and the definite forms written "ה-5".

#include "reading.h"

namespace talvex_textnorm::lang::he::ordinal {

Readings readings(std::string_view text);

}  // namespace talvex_textnorm::lang::he::ordinal
