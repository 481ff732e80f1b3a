#pragma once

// Hebrew abbreviations, symbols read as words, numbers after a reference word, numbers
// before a percent, per-mille or cent sign, letters joined by "&" and simple arithmetic.

#include "reading.h"

#include <string>
#include <vector>

namespace talvex_textnorm::lang::he::whitelist {

Readings readings(std::string_view text);
// The abbreviations of the table, in table order.
std::vector<std::string> abbreviations();
// The most blanks a text with readings holds: those of the longest abbreviation, or the
// four of a sum ("1 + 2 = 3").
size_t max_blanks();

}  // namespace talvex_textnorm::lang::he::whitelist
