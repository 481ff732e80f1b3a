#pragma once

// Ukrainian common fractions: a feminine numerator and the feminine ordinal of the
// denominator, written with a slash or as one vulgar-fraction character.

#include <optional>
#include <string>
#include <string_view>

namespace talvex_textnorm::lang::uk::fraction {

// N/D for the denominators 2 to 10, 12, 100, 250 and 1000.
std::optional<std::string> simple(std::string_view text);
// The same in the genitive after a word that governs it, for a numerator that does not end
// in one: "2/3" двох третіх.
std::optional<std::string> genitive(std::string_view text);
// The reading of one vulgar-fraction character (½, ¾, ...).
std::optional<std::string_view> vulgar(std::string_view text);
// Whether `text` is one and a half: "1,5", "1 1/2", "1 ½" or "1½".
bool one_and_a_half(std::string_view text);

}  // namespace talvex_textnorm::lang::uk::fraction
