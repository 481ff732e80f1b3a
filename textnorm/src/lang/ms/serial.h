#pragma once

// Malay readings of serial-like tokens: short mixes of letter and digit runs ("A4",
// "B12", "X1Y") and dotted digit groups.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::ms::serial {

// A cardinal, or digit by digit for a run with a leading zero or of 16 or more digits.
std::optional<std::string> number(std::string_view text);
// Up to three runs of ASCII letters (as written) and digits (as numbers), joined by blanks.
std::optional<std::string> segment(std::string_view text);
// Every piece of `text` cut at `separator` read as a number; nothing when one has none.
std::optional<std::vector<std::string>> number_list(std::string_view text, char separator);

}  // namespace talvex_textnorm::lang::ms::serial
