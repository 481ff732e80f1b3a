#pragma once

// Hebrew readings of codes of Latin letters and numbers: version numbers, powers, and
// codes that mix letters and a number. Latin letters are spoken by their Hebrew names.

#include "reading.h"

#include <optional>
#include <string>

namespace talvex_textnorm::lang::he::serial {

// The Hebrew names of the ASCII letters of `text`, joined by blanks, or nothing.
std::optional<std::string> letters(std::string_view text);
// The words of a dotted number of `fewest_parts` or more parts, or nothing.
std::optional<std::string> version(std::string_view text, size_t fewest_parts = 3);
Readings readings(std::string_view text);

}  // namespace talvex_textnorm::lang::he::serial
