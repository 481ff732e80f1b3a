#pragma once

// Tagalog number words: integers, digit strings with or without thousands marks, digit
// by digit, and the linker that binds a number word to what it counts.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace talvex_textnorm::lang::tl::graph_utils {

// The words of n below 10^18; 0 gives the empty string.
std::string spell(uint64_t n);
// The words of 1 to 15 digits without a leading zero ("0" is "wala").
std::optional<std::string> cardinal(std::string_view digits);
// Like cardinal, also with "," or "." between groups of three digits.
std::optional<std::string> cardinal_with_sep(std::string_view text);
// The value of a text with "," or "." between groups of three digits, as cardinal_with_sep
// reads it; nothing when it reads none.
std::optional<uint64_t> grouped_value(std::string_view text);
// One word per digit.
std::optional<std::string> digit_sequence(std::string_view digits);
// Appends the linker ("isang", "daang", "apat na"); false when the word takes none.
bool link_in_place(std::string & word);

}  // namespace talvex_textnorm::lang::tl::graph_utils
