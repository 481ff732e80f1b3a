#pragma once

// Character tests, the dot-grouped digit reader and the words of the digits read, which
// the Vietnamese number taggers share.

#include "../common.h"
#include "numbers.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace talvex_textnorm::lang::vi {

inline bool digit_at(std::u32string_view chars, size_t i) {
    return i < chars.size() && common::is_ascii_digit(chars[i]);
}

// The ASCII digit of a superscript digit at i ("²" '2'), or 0.
inline char superscript_digit_at(std::u32string_view chars, size_t i) {
    if (i >= chars.size()) {
        return 0;
    }
    const char32_t c = chars[i];
    if (c == U'\u2070' || c == U'\u00B9' || c == U'\u00B2' || c == U'\u00B3') {
        return c == U'\u2070' ? '0' : c == U'\u00B9' ? '1' : c == U'\u00B2' ? '2' : '3';
    }
    return c >= U'\u2074' && c <= U'\u2079' ? static_cast<char>('4' + (c - U'\u2074')) : 0;
}

// Whether an exponent written in superscripts starts at i: a digit, or the minus and a digit.
inline bool superscript_at(std::u32string_view chars, size_t i) {
    return superscript_digit_at(chars, i) != 0 ||
           (i < chars.size() && chars[i] == U'\u207B' && superscript_digit_at(chars, i + 1) != 0);
}

inline bool char_at(std::u32string_view chars, size_t i, char32_t c) {
    return i < chars.size() && chars[i] == c;
}

// Whether a word of a ratio and a blank end at i ("tỉ lệ 1:10", "pha loãng 1:10"): the colon
// pair after it is a ratio, no clock time.
inline bool after_ratio_word(std::u32string_view chars, size_t i) {
    static constexpr std::u32string_view WORDS[] = {U"tỉ lệ ", U"tỷ lệ ", U"pha loãng ",
                                                    U"Tỉ lệ ", U"Tỷ lệ ", U"Pha loãng "};
    for (const std::u32string_view word : WORDS) {
        if (i >= word.size() && chars.substr(i - word.size(), word.size()) == word) {
            return true;
        }
    }
    return false;
}

constexpr size_t MAX_NUMBER_DIGITS = 21;
constexpr size_t MAX_DOT_GROUPS = 6;

// The digits of a number, without its group dots.
struct Digits {
    char   bytes[MAX_NUMBER_DIGITS + 3] = {};
    size_t length = 0;
};

// Reads a lead group of one to three digits at `start` and then up to six groups of `mark`
// and three digits, calling `group(end)` after each of those groups with `digits` holding
// all digits read so far; stops early when `group` returns true.
template <typename Group>
void read_dot_groups(std::u32string_view chars, size_t start, Digits & digits, Group && group, char32_t mark = U'.') {
    size_t i = start;
    while (i - start < 3 && digit_at(chars, i)) {
        digits.bytes[digits.length++] = static_cast<char>(chars[i++]);
    }
    for (size_t groups = 0; groups < MAX_DOT_GROUPS; ++groups) {
        if (!char_at(chars, i, mark) || !digit_at(chars, i + 1) || !digit_at(chars, i + 2) || !digit_at(chars, i + 3)) {
            return;
        }
        for (size_t k = 1; k <= 3; ++k) {
            digits.bytes[digits.length++] = static_cast<char>(chars[i + k]);
        }
        i += 4;
        if (group(i)) {
            return;
        }
    }
}

// The display of the digits (graph_utils::spoken_number).
inline std::string number_words(const Digits & digits, bool grouped) {
    std::string words;
    graph_utils::spoken_number(digits.bytes, digits.length, grouped, words);
    return words;
}

// Digits after a decimal mark, read one by one.
inline std::string fraction_words(std::u32string_view digits) {
    std::string words;
    graph_utils::spoken_fraction(digits, words);
    return words;
}

}  // namespace talvex_textnorm::lang::vi
