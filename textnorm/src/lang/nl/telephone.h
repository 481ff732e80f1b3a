#pragma once

// The pieces of Dutch telephone readings: group separators, digit-by-digit groups, and
// every reading of a list of groups.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::nl::telephone {

// Space, "-", "." and "/".
bool sep(char32_t c);
// `text` cut at every separator, empty pieces kept.
std::vector<std::string_view> split(std::string_view text);
// The digit words of min to max ASCII digits, joined with single spaces.
std::optional<std::string> digits(std::string_view text, size_t min, size_t max);
// Every reading of the groups in order; "800" may also read "achthonderd".
std::vector<std::string> combinations(const std::vector<std::string_view> & groups);

}  // namespace talvex_textnorm::lang::nl::telephone
