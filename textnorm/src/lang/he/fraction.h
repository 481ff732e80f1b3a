#pragma once

// Hebrew fractions: named fractions (½, 3/4), numerator over denominator, mixed numbers.

#include "reading.h"

#include <optional>

namespace talvex_textnorm::lang::he::fraction {

// The name of a fraction written as a vulgar fraction or as its usual digits, or nothing.
std::optional<std::string_view> named(std::string_view text);
Readings readings(std::string_view text);

}  // namespace talvex_textnorm::lang::he::fraction
