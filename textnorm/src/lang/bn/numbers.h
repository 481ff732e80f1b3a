#pragma once

// Bengali number words: whole numbers with the Indian scale words (শো, হাজার, লাখ, কোটি,
// আরব, খরব, and নীল, পদ্ম, শঙ্খ for numbers grouped with commas), digit-by-digit readings and short codes. Every reading
// carries a weight; its text is left empty while lazy::BUILD is off.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::bn::numbers {

struct Reading {
    std::string text;
    int64_t     weight = 0;
};

using Sink = std::function<void(Reading)>;

extern const std::array<std::string_view, 10> DIGIT_WORDS;

// The words of the two-digit numbers, [script][value]: script 0 for ASCII digits, 1 for
// Bengali digits; entries 0 to 9 are empty.
const std::array<std::array<std::string, 100>, 2> & pairs();

// The value of an ASCII or Bengali digit, or -1.
int digit_value(char32_t c);
inline bool is_digit(char32_t c) {
    return digit_value(c) >= 0;
}
inline bool is_zero(char32_t c) {
    return c == U'0' || c == U'\u09E6';
}

// The word of a one- or two-digit number and its weight.
std::optional<std::pair<std::string_view, int64_t>> small_word(const char32_t * digits, size_t n);
std::optional<Reading> small(const char32_t * digits, size_t n);
// The reading of n digits (at most one).
void enumerate(const char32_t * digits, size_t n, const Sink & sink);
// The readings of a digit string, optionally grouped with commas.
void for_each_graph(std::string_view text, const Sink & sink);
std::vector<Reading> graph(std::string_view text);
// Appends the reading of the digits whose weight is `target`; false, with `out` as it
// was, when there is none.
bool append_selected_inner(const char32_t * digits, size_t n, int64_t target, std::string & out);
// The value of the whole part of a number, up to its first twelve digits.
int64_t whole_value(std::string_view number);
std::optional<std::string> digitwise(std::string_view text);
std::optional<std::string> code_num(std::string_view text);

}  // namespace talvex_textnorm::lang::bn::numbers
