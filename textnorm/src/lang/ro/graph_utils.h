#pragma once

// Romanian number words: whole numbers of up to twelve digits, written with optional
// group separators, spoken by groups of three digits with the scale words, in one of the
// agreement forms; and the `name` field every Romanian reading is written as.

#include "../../text.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace talvex_textnorm::lang::ro {

// `name: "words"` with every space written as U+00A0.
std::string tag_name(std::string_view words);

namespace graph_utils {

// Agreement forms: which words 1, 2 and 12 take.
enum Form : uint8_t {
    MASCULINE = 0,         // unu, doi
    MASCULINE_NOUN = 1,    // un, doi
    FEMININE = 2,          // una, două
    FEMININE_NOUN = 3,     // o, două
    NEUTER = 4,            // unu, două
    NEUTER_NOUN = 5,       // un, două
};

// "zero" to "nouă".
extern const std::array<std::string_view, 10> DIGIT_WORDS;
extern const std::array<std::string_view, 10> TENS_WORDS;  // "" for 0 and 10

// The dash characters that join a range or stand for minus: - – — −.
inline constexpr std::u32string_view DASHES = U"-\u2013\u2014\u2212";
bool is_dash(char32_t c);
// Calls `f(before, after)` at every character of `marks` in `text`.
template <class F>
void for_each_split(std::string_view text, std::u32string_view marks, F && f);
// The text without one space at its end (start).
std::string_view drop_space_end(std::string_view text);
std::string_view drop_space_start(std::string_view text);
// Takes a leading "-" or "−" off `text`; whether there was one.
bool take_minus(std::string_view & text);

// Appends `word`, a space first when `out` is not empty.
void append_word(std::string & out, std::string_view word);

// The byte offset of the first character of `text` that no number parse_number reads
// holds (digits, blanks, commas, dots and U+00A0), or the size.
size_t number_chars_end(std::string_view text);
// The value of ASCII digits with optional separators (space, ",", ".", U+00A0) between
// groups of three; nothing for more than twelve digits, a leading zero or a stray byte.
std::optional<uint64_t> parse_number(std::string_view text);
// Appends the words of 0..999 (nothing for 0), a space first when `out` is not empty.
void write_triplet(unsigned value, uint8_t form, std::string & out);
// The words of a number parse_number reads.
std::optional<std::string> number(std::string_view text, uint8_t form);
// The words of a value up to 999 999 999 999.
std::string number_value(uint64_t value, uint8_t form);

template <class F>
void for_each_split(std::string_view text, std::u32string_view marks, F && f) {
    for (size_t p = 0; p < text.size();) {
        size_t after = p;
        if (marks.find(text::next_char(text, after)) != std::u32string_view::npos) {
            f(text.substr(0, p), text.substr(after));
        }
        p = after;
    }
}

}  // namespace graph_utils

}  // namespace talvex_textnorm::lang::ro
