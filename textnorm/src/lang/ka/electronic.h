#pragma once

// Characters and domains of Georgian e-mail and web addresses, and telephone numbers
// read digit by digit in their groups.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::ka::electronic {

bool allowed(char32_t c);
bool domain(std::string_view text);
// The digit words of a text of ASCII digits, joined by a space.
std::optional<std::string> digits(std::string_view text);
// Digit groups (with an optional area code in brackets) joined by ", ".
std::optional<std::string> groups(std::string_view text);
// The telephone tag texts of a number, in order; without `written` as many empty texts.
std::vector<std::string> telephone(std::string_view text, bool written = true);

}  // namespace talvex_textnorm::lang::ka::electronic
