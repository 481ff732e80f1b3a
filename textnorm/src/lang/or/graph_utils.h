#pragma once

// Odia number words: the words of 0 to 99, the hundred and the Indian scale words.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::odia::graph_utils {

extern const std::array<std::string_view, 100> NUMBER_WORDS;

// The largest value spell_into speaks, plus one: eighteen digits. A bare run of digits is
// read as a number up to MAX_DIGITS, a grouped one up to MAX_GROUPED_DIGITS.
constexpr uint64_t SPOKEN_LIMIT = 1000000000000000000ULL;
constexpr size_t MAX_DIGITS = 13;
constexpr size_t MAX_GROUPED_DIGITS = 18;

// The value of an ASCII or Odia digit.
std::optional<unsigned> digit(char32_t c);
// The digit values of every character of UTF-8 `text`; nothing when one is no digit.
std::optional<std::vector<unsigned>> digit_values(std::string_view text);
// Appends the words of `value` joined by `separator`; "ଶହେ" for a lone hundred unless
// `hundred_with_one`. A value of SPOKEN_LIMIT or more writes nothing.
void spell_into(std::string & out, uint64_t value, std::string_view separator, bool hundred_with_one);
// The words of a whole number of at most 13 digits without a leading zero.
std::optional<std::string> cardinal(std::string_view text);
// The words of a whole number of at most `max_digits` digits without a leading zero.
std::optional<std::string> cardinal_of_at_most(std::string_view text, size_t max_digits);

}  // namespace talvex_textnorm::lang::odia::graph_utils
