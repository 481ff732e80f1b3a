#pragma once

// Punjabi number words in the Indian system (hundred, thousand, lakh, crore, arab,
// kharab), their weights, digit-by-digit reading, and exact lookups in the grammar's
// two-column tables.

#include "../common.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::pa::graph_utils {

// The longest digit string read as one cardinal.
constexpr size_t MAX_CARDINAL_DIGITS = 13;
// The longest grouped with commas.
constexpr size_t MAX_GROUPED_DIGITS = 19;
// Extra weight of a leading-zero string read digit by digit.
constexpr int64_t DIGITWISE_WEIGHT = 500000;

struct Reading {
    std::string words;
    int64_t     weight;
};

// The value of an ASCII or Gurmukhi digit, or -1.
inline int digit(char32_t c) {
    return common::digit_value(c, 0x0A66);
}
inline bool is_digit(char32_t c) {
    return digit(c) >= 0;
}
inline bool is_zero_digit(char32_t c) {
    return c == '0' || c == 0x0A66;
}
// A character of the Gurmukhi block.
inline bool is_gurmukhi(char32_t c) {
    return c >= 0x0A00 && c <= 0x0A7F;
}
// Whether every character of `text` is a digit (false for an empty text).
bool all_digits(std::string_view text);

// The cardinal words of `chars` (at most 13 digits, no leading zero unless alone) appended
// to `out` when it is given; the weight, or nothing. On nothing `out` may hold a part.
std::optional<int64_t> cardinal_into(std::u32string_view chars, std::string * out);
std::optional<int64_t> cardinal_weight(std::u32string_view chars);
std::optional<int64_t> cardinal_input_weight(std::string_view text);
std::optional<Reading> cardinal(std::string_view text);

// A digit text, optionally grouped with commas (western or Indian), or a leading-zero
// string read digit by digit.
std::optional<Reading> number(std::string_view text);
std::optional<int64_t> number_weight(std::string_view text);

// The digit words of `text`, one per digit, separated by spaces.
std::optional<std::string> digitwise(std::string_view text);

// The grammar's registered tables.
enum class Table {
    ABBREVIATION_WORDS,
    ROMAN_CARDINALS,
    ROMAN_ORDINALS,
    ORDINAL_SUFFIXES,
    ORDINAL_WORDS,
    LETTER_NAMES,
    POWER_WORDS,
    SYMBOL_WORDS,
    GURMUKHI_LETTERS,
    DOMAIN_ENDINGS,
    FILE_EXTENSIONS,
    ELECTRONIC_SYMBOLS,
    SUBSCRIPT_DIGITS,
    URL_PREFIXES,
    DAY_CARDINALS,
    DAY_ORDINALS,
    MONTH_NUMBERS,
    MONTH_WORDS,
    MONTH_ABBREVIATIONS,
    ERA_WORDS,
    HOUR_WORDS,
    MINUTE_WORDS,
    MINOR_UNITS,
    FRACTION_WORDS,
    NEXT_NUMBER_WORDS,
};

// The value of `key` in `table` (exact bytes), or nothing.
std::optional<std::string_view> lookup(Table table, std::string_view key);

// `number` appending its words to `words` when given; the weight.
std::optional<int64_t> number_to(std::string_view text, std::string * words);

// Text helpers of the readers: ASCII white space or spaces trimmed.
std::string_view trim_white(std::string_view s);
std::string_view trim_end_spaces(std::string_view s);
std::string_view trim_start_spaces(std::string_view s);

// The keys of `table` in table order.
std::vector<std::string> keys(Table table);

// The word of `n` (0..99): a digit word or a pair word.
std::string_view small_number_word(int n);

}  // namespace talvex_textnorm::lang::pa::graph_utils
