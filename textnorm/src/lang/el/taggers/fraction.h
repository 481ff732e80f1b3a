#pragma once

// Fractions: the vulgar fraction characters, numerator and denominator with a slash, mixed
// numbers and negative forms. A denominator with an ordinal is spoken as numerator and
// ordinal (δύο τρίτα); any other as a ratio (ένα προς μηδέν), which costs 0.5 more.

#include "../number.h"

#include <array>
#include <optional>

namespace talvex_textnorm::lang::el::taggers::fraction {

struct VulgarFraction {
    std::string_view character;
    std::string_view reading;
};
extern const std::array<VulgarFraction, 18> VULGAR_FRACTIONS;

// The reading of a text that is one vulgar fraction character.
std::optional<std::string_view> vulgar_reading(std::string_view text);

// Words with the weight addend (in units) the union adds to its base weight.
struct Scored {
    std::string text;
    double extra = 0;
};
using Reading = std::optional<Scored>;

Reading fraction_base(std::string_view text);
Reading positive_fraction(std::string_view text);
Reading fraction(std::string_view text);
// A whole number before byte `offset` (after the sign), the fraction from it.
Reading mixed_fraction(std::string_view text, size_t offset, bool ratio);
number::Words fraction_fallback(std::string_view text);

}  // namespace talvex_textnorm::lang::el::taggers::fraction
