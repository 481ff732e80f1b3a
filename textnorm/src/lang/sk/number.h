#pragma once

// Slovak number words: whole numbers up to twelve digits, fifteen in groups, in their citation forms.

#include "mod.h"

#include <array>
#include <string>
#include <string_view>

namespace talvex_textnorm::lang::sk::number {

extern const std::array<std::string_view, 10> UNITS;
extern const std::array<std::string_view, 10> HUNDREDS;

// The words of 0 to 999 (the empty text for 0); a larger value is an internal failure.
std::string triad(unsigned n);
// The words of k thousands, k from 1 to 999.
std::string thousand(unsigned k);
// The words of a number written with 1 to 12 ASCII digits and no leading zero ("0" alone
// reads "nula").
Text positive(std::string_view text);
// The words of a number written in groups of three digits after a first group of one to
// three, each group after one of `separators`.
Text grouped(std::string_view text, std::u32string_view separators);

}  // namespace talvex_textnorm::lang::sk::number
