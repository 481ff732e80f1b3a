#pragma once

// Romanian fractions: a numerator over one of the denominators 2-10, 100, 1000, the
// vulgar fraction characters, and mixed numbers, with an optional minus sign.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::ro::fraction {

// One of the 18 vulgar fraction characters.
bool is_vulgar(char32_t c);

std::vector<std::string> pure(std::string_view text);
// The words of a half or a quarter after a whole number and "și" (jumătate, un sfert), or none.
std::optional<std::string_view> mixed_part(std::string_view text);
std::vector<std::string> fraction(std::string_view text);

}  // namespace talvex_textnorm::lang::ro::fraction
