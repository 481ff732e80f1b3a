#pragma once

// Gujarati number words: every reading of a string of up to 13 ASCII or Gujarati digits
// in the Indian places (hundred, thousand, lakh, crore, arab, kharab; nikharva, mahapadma and
// shanku for up to 19 digits grouped with commas), each with a weight
// (lower is better), and the digit-by-digit reading. In lazy mode the words are empty and
// the weights the same.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::gu::numbers {

// The most digits a number reading takes, and the most a number grouped with commas takes.
constexpr size_t MAX_DIGITS = 13;
constexpr size_t MAX_GROUPED_DIGITS = 19;

struct Reading {
    std::string words;
    int64_t     weight = 0;
};

// The word of a digit value 0..9.
std::string_view digit_word(int value);

// The reading of one digit (weight 0) or of two digits of one script (their pair word,
// weight -100000); nothing otherwise.
std::optional<Reading> small(std::u32string_view digits);

// Hands every reading of `digits` (at most 19 digits) to `sink`, in production order.
void enumerate(std::u32string_view digits, const std::function<void(Reading &&)> & sink);

// The readings of a whole text of 1 to 13 digits; empty for anything else, and for three
// or more digits that start with zero.
std::vector<Reading> graph(std::string_view text);
std::vector<Reading> graph(std::u32string_view digits);
// The readings of the digits of a number grouped with commas, the commas taken out: as graph,
// up to 19 digits.
std::vector<Reading> grouped_graph(std::string_view digits);

// The digit words of a text of digits joined by single spaces (empty in lazy mode);
// nothing for the empty text or any other character.
std::optional<std::string> digitwise(std::string_view text);

}  // namespace talvex_textnorm::lang::gu::numbers
