#pragma once

// Indonesian number words: digit texts, plain or grouped with dots, as cardinal words
// or digit by digit. While lazy::RECOGNIZING is set every reader gives an empty text
// for a number it accepts.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace talvex_textnorm::lang::id {

struct Integer {
    // Appends the words of `value` (below 10^18); no blank before the first word.
    static void write(uint64_t value, std::string & out);
    // "0", 1 to 15 digits without a leading zero, or a first group of 1 to 3 digits
    // followed by 1 to 5 groups of "." and three digits.
    static std::optional<uint64_t> grouped(std::string_view text);
};

namespace number {

// One word per ASCII digit; any number of digits.
std::optional<std::string> digits(std::string_view text);
// Integer::grouped written as words.
std::optional<std::string> grouped(std::string_view text);
// "0" or 1 to 15 digits without a leading zero, as words.
std::optional<std::string> cardinal(std::string_view text);

extern const char * const DIGIT_WORDS[10];

}  // namespace number

}  // namespace talvex_textnorm::lang::id
