#pragma once

// Turkish number words: digit strings with optional group separators, numbers of up to
// fifteen digits as words, digit-by-digit readings and ordinal forms.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace talvex_textnorm::lang::tr::graph_utils {

constexpr size_t MAX_DIGITS = 15;

struct Positive {
    std::array<uint8_t, MAX_DIGITS> digits{};
    size_t count = 0;
};

// One to fifteen ASCII digits, no leading zero unless the number is "0", optionally grouped
// in threes from the right by a blank, '.' or U+202F.
std::optional<Positive> parse_positive(std::string_view text);
// Whether parse_positive accepts `text`; plain digit strings skip the parser.
bool is_positive(std::string_view text);
// Appends the words of `text` joined by `separator`; false (and `out` unchanged) when the
// text is no positive number.
bool append_positive(std::string & out, std::string_view text, std::string_view separator = " ");
// The words of `text`, or nothing.
std::optional<std::string> cardinal(std::string_view text);
// The digit words of an all-digit text joined by blanks.
std::optional<std::string> digit_sequence(std::string_view text);
// The cardinal words of `text` with the last word in its ordinal form.
std::optional<std::string> ordinal(std::string_view text);

// The digit word of 0 to 9.
std::string_view digit_word(unsigned digit);

bool is_ascii_digits(std::string_view text);
// Whether `text` starts with '-' or U+2212; `rest` gets the text after the sign.
bool strip_minus(std::string_view text, std::string_view & rest);
// Whether the character is in the lower-case Turkish alphabet (with â, î and û).
bool is_turkish_letter(char32_t c);
// Whether every character of `text` is a Turkish letter.
bool all_turkish_letters(std::string_view text);

}  // namespace talvex_textnorm::lang::tr::graph_utils
