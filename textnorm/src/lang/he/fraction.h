#pragma once

// Hebrew fractions: named fractions (½, 3/4), numerator over denominator, mixed numbers.

#include "reading.h"

#include <optional>

namespace talvex_textnorm::lang::he::fraction {

// The name of a fraction written as a vulgar fraction or as its usual digits, or nothing.
std::optional<std::string_view> named(std::string_view text);
Readings readings(std::string_view text);
// A mixed number before the plural `noun` in the noun's gender: "2½ כוסות" is שתיים וחצי
// כוסות; nothing for another text or a noun of neither gender.
std::optional<std::string> counting(std::string_view text, std::u32string_view noun);

}  // namespace talvex_textnorm::lang::he::fraction
