#pragma once

// Thai number words: digits (ASCII or Thai) to words written without blanks.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace talvex_textnorm::lang::th::number {

// The most digits a cardinal holds.
constexpr size_t MAX_DIGITS = 18;

// The value 0 to 9 of an ASCII or Thai digit, or -1.
int digit_value(char32_t c);
// The cardinal of digits with commas anywhere after the first digit; at most 18 digits,
// no leading zero except the lone zero.
std::optional<std::string> cardinal(std::string_view text);
// Appends the words of 0 <= value < 1000000; `after_higher` says a higher group was written.
void chunk(uint32_t value, bool after_higher, std::string & out);
// The cardinal, refusing zero.
std::optional<std::string> counted(std::string_view text);
// The digits read one by one.
std::optional<std::string> digit_words(std::string_view text);
// The cardinal with a minus sign, or zero-led digits read one by one.
std::optional<std::string> number(std::string_view text);

}  // namespace talvex_textnorm::lang::th::number
