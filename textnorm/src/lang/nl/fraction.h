#pragma once

// Dutch fractions: the vulgar fraction characters, simple fractions with a slash and mixed
// numbers («twee en drie kwart»).

#include "cardinal.h"

#include <optional>
#include <string>
#include <string_view>

namespace talvex_textnorm::lang::nl::fraction {

// The reading of a text that is exactly one vulgar fraction character.
std::optional<std::string_view> vulgar(std::string_view text);
// A vulgar character, or a numerator of 1 or 2 digits over a known denominator.
std::optional<std::string> simple(std::string_view text);
// Mixed numbers (with a space or a trailing vulgar character) and simple fractions.
Readings positive(std::string_view text);
// Two numbers parted by a slash that number an act or a file: 2016/679 is tweeduizend zestien
// schuine streep zeshonderdnegenenzeventig. A season (2024/25) and a month before its year
// (12/2027) are none.
std::optional<std::string> file_number(std::string_view text);

}  // namespace talvex_textnorm::lang::nl::fraction
