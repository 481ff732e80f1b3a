#pragma once

// Malay number words: digit by digit, cardinals of up to fifteen digits, and cardinals
// written with group separators. In recognition a reading is the empty text.

#include <optional>
#include <string>
#include <string_view>

namespace talvex_textnorm::lang::ms::number {

// The word of one ASCII digit.
std::string_view digit_word(char digit);

// Every digit by its word ("007": kosong kosong tujuh); nothing unless all digits.
std::optional<std::string> digits(std::string_view text);
// 1 to 15 digits without a leading zero (or "0").
std::optional<std::string> cardinal(std::string_view text);
// A cardinal, or a first group of 1 to 3 digits and 1 to 5 groups of three after a blank,
// comma or full stop ("1.000.000", "12 500").
std::optional<std::string> grouped(std::string_view text);

}  // namespace talvex_textnorm::lang::ms::number
