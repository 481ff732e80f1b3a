#pragma once

// Malayalam number words in the Indian scales (thousand, lakh, crore, arab, kharab), and
// the reading record every Malayalam reader appends.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::ml {

// One reading of a whole span: tag text, weight in millionths (lower wins), kind.
struct Reading {
    std::string text;
    int64_t     weight = 0;
    int32_t     id = 0;
};
using Readings = std::vector<Reading>;

// Number words with the extra weight of a number read digit by digit.
struct Words {
    std::string words;
    int64_t     penalty = 0;
};

// The value of an ASCII or Malayalam digit, or -1.
int digit_value(char32_t c);
inline bool is_digit(char32_t c) {
    return digit_value(c) >= 0;
}
// A Malayalam-block character other than a digit, or a zero-width (non-)joiner.
inline bool is_malayalam_letter(char32_t c) {
    return (c >= 0x0D00 && c <= 0x0D7F && !is_digit(c)) || c == 0x200C || c == 0x200D;
}
// `t` less one ASCII space at its end / start.
inline std::string_view without_trailing_blank(std::string_view t) {
    return !t.empty() && t.back() == ' ' ? t.substr(0, t.size() - 1) : t;
}
inline std::string_view without_leading_blank(std::string_view t) {
    return !t.empty() && t.front() == ' ' ? t.substr(1) : t;
}
// Whether `text` holds a digit (ASCII or Malayalam).
bool has_digit(std::string_view text);
// The number of characters of UTF-8 text.
size_t char_count(std::string_view text);

namespace number {

constexpr int64_t DIGITWISE_PENALTY = 500000;

std::string under_hundred(unsigned n);
std::string cardinal_number(uint64_t n);
// One to 18 digits without a leading zero (0 alone allowed).
std::optional<std::string> cardinal(std::string_view text);
// Digits with Western or Indian comma grouping, or digit by digit after a leading zero.
std::optional<Words> final_cardinal(std::string_view text);
// final_cardinal with a final one in the form that stands before a noun.
std::optional<Words> attributive(std::string_view text);
std::optional<std::string> digitwise(std::string_view text);
std::optional<std::string> ascii_digits(std::string_view text);

}  // namespace number
}  // namespace talvex_textnorm::lang::ml
