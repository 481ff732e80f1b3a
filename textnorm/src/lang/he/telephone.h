#pragma once

// Hebrew telephone numbers, read digit by digit: compact international numbers after "+",
// and an area code with the subscriber number in groups.

#include "reading.h"

#include <optional>
#include <string>

namespace talvex_textnorm::lang::he::telephone {

Readings readings(std::string_view text);
// The digit names of a text of ASCII digits, or nothing.
std::optional<std::string> digits(std::string_view text);

}  // namespace talvex_textnorm::lang::he::telephone
