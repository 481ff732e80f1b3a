#pragma once

// The vulgar fraction characters and the folding of Tamil digits in a fraction's parts.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace talvex_textnorm::lang::ta::fraction {

// (numerator, denominator) of a vulgar fraction character, or none.
std::optional<std::pair<uint8_t, uint8_t>> glyph(char32_t c);
// The digits of `text` as ASCII digits; none when it holds anything else.
std::optional<std::string> ascii(std::string_view text);
// One to ten and a quarter or three quarters written with the character, "2¼", "3 ¾": the
// whole's words with ஏ and கால் or முக்கால் (இரண்டே கால்), or none.
std::optional<std::string> and_a_quarter(std::string_view text);

}  // namespace talvex_textnorm::lang::ta::fraction
