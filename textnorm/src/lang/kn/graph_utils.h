#pragma once

// Kannada number words: cardinals in the Indian scale (thousand, lakh, crore and beyond),
// ordinals, digit-by-digit readings, comma-grouped numbers and Kannada digits.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace talvex_textnorm::lang::kn {

// One reading of a whole span, with its final tag text.
struct Analysis {
    int64_t     weight;
    int32_t     id;
    std::string text;
};
using Analyses = std::vector<Analysis>;

// `name: "…"` with every space written as U+00A0: a reading already in words.
std::string name_tag(std::string_view words);

// One row of a data table: the key and its value.
struct Row {
    std::string key;
    std::string value;
};
// The rows of the embedded data file `file` that have a value, in file order.
std::vector<Row> rows_of(const char * file);
// The value of the first row whose key is `key`.
std::optional<std::string_view> lookup(const std::vector<Row> & rows, std::string_view key);

// The text without one space at its end (start).
std::string_view drop_space_end(std::string_view text);
std::string_view drop_space_start(std::string_view text);
// One to six digits.
bool short_digits(std::string_view text);

namespace graph_utils {

// "ಸೊನ್ನೆ" to "ಒಂಬತ್ತು".
extern const std::array<std::string_view, 10> DIGIT_WORDS;

// The value of an ASCII or Kannada digit, or -1.
// Asked for every character of every span: inlined.
inline int digit_value(char32_t c) {
    if (c >= '0' && c <= '9') {
        return static_cast<int>(c - '0');
    }
    if (c >= 0x0CE6 && c <= 0x0CEF) {
        return static_cast<int>(c - 0x0CE6);
    }
    return -1;
}
// Whether every character of `text` is a digit (true for the empty text).
bool all_digits(std::string_view text);
// The number of characters of `text`, without decoding it into a string.
size_t char_count(std::string_view text);

// The second column of the first row of a tab-separated table whose key is `key`.
std::optional<std::string_view> table(std::string_view table_text, std::string_view key);

// Appends the cardinal words of `n`.
void append_spell(std::string & out, uint64_t n);
// The cardinal words of up to 18 digits without a leading zero (a lone zero reads).
std::optional<std::string> cardinal(std::string_view text);
// The value of such digits: whether `cardinal` reads them, without spelling them.
std::optional<uint64_t> cardinal_value(std::string_view text);
// The digit words joined by spaces.
std::optional<std::string> digitwise(std::string_view text);
// The words of a number text with or without comma groups, and the extra weight of a
// leading zero read digit by digit.
std::optional<std::pair<std::string, int64_t>> final_cardinal(std::string_view text);
// The ordinal words of `n` (nothing for 0).
std::optional<std::string> ordinal_num(uint64_t n);
// The digits as ASCII digits.
std::optional<std::string> ascii_digits(std::string_view text);
// Number words with a case ending that opens with ರ or ಕ್ಕ, as written after digits, joined
// to their last word: ಇಪ್ಪತ್ತನಾಲ್ಕರಲ್ಲಿ, ನೂರಕ್ಕೆ, ಸಾವಿರದಿಂದ, ಕೋಟಿಗೆ, ಗಂಟೆಯಿಂದ. A last word in
// a virama keeps the ending a word of its own.
std::string with_ending(std::string_view words, std::string_view ending);
// A range of two readings: the first takes ರಿಂದ.
std::string range(std::string_view from, std::string_view to);

}  // namespace graph_utils
}  // namespace talvex_textnorm::lang::kn
