#pragma once

// Romanian telephone numbers read digit by digit.

#include <optional>
#include <string>
#include <string_view>

namespace talvex_textnorm::lang::ro::telephone {

// 7 to 15 digits with spaces, brackets, dashes or dots; a national number begins with its
// trunk "0".
std::optional<std::string> telephone(std::string_view text);

}  // namespace talvex_textnorm::lang::ro::telephone
