#pragma once

// Malayalam cardinals, decimals, numbers with a large-quantity word, fractions and
// ordinals of one span.

#include "../../text.h"
#include "number.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace talvex_textnorm::lang::ml::numeric {

const text::Table & quantities();
// The ordinal tables of 1 to 99: words ending in "ാമത്തെ" and in "ാം".
const text::Table & ordinals_mathe();
const text::Table & ordinals();

void classify(std::string_view text, Readings & readings);
// The fields `integer_part` and `fractional_part` of a number with a point.
std::optional<std::string> decimal_fields(std::string_view text);
// The numerator and denominator words of one vulgar fraction character.
std::optional<std::pair<std::string_view, std::string_view>> vulgar(std::string_view text);

}  // namespace talvex_textnorm::lang::ml::numeric
