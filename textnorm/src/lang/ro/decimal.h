#pragma once

// Romanian decimal numbers, percentages and per-mille values: a whole part, "virgulă" and
// the fractional digits.

#include "graph_utils.h"

#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::ro::decimal {

std::vector<std::string> readings(std::string_view text);
// The words of the digits after the decimal separator ("optzeci și cinci", "zero cinci"), in
// `form` (două before a feminine noun).
std::string fraction_words(std::string_view digits, uint8_t form = graph_utils::MASCULINE);

}  // namespace talvex_textnorm::lang::ro::decimal
