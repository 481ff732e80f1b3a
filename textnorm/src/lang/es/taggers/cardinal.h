#pragma once

// Spanish whole numbers: digit strings to number words with their costs, the grouping
// rule of thousands separators, and the cardinal tagger.

#include "../mod.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::es::taggers::cardinal {

// Spoken words and their cost in millionths.
struct Reading {
    std::string words;
    int64_t     cost = 0;
};

inline bool is_digit(char32_t c) {
    return c >= '0' && c <= '9';
}

// The hyphen or the minus sign (U+2212) before a negative number.
inline bool is_minus(char32_t c) {
    return c == '-' || c == 0x2212;
}

// The ends of a number starting at `start`: the end of its digit run, then, when the run
// has 1 to 3 digits, the end after each following group of a space or full stop and three
// digits not followed by a digit. Empty when no digit starts there.
std::vector<size_t> group_ends(std::u32string_view chars, size_t start);

// The digit word of 1 to 9 ("un" ... "nueve"); nothing for 0.
const std::optional<std::string> & digit_word(unsigned d);
// The words of 10 to 99; nothing below 10.
const std::optional<std::string> & tens_word(unsigned v);

// TWO_DIGIT: the words of 1 to 99, and " un" to " nueve" for 101 to 109; nothing elsewhere.
const std::optional<std::string> & two_digit(unsigned v);

std::optional<Reading> number(std::string_view digits);
std::optional<Reading> number_uncached(std::string_view digits);
std::optional<int64_t> number_cost(std::string_view digits);
std::optional<int64_t> cost_at(std::u32string_view chars, size_t start, size_t end);
std::optional<std::string> filter_punctuation(std::u32string_view span);
std::string words_at(std::u32string_view chars, size_t start, size_t end);
std::optional<std::string> tens(char a, char b);
std::optional<std::string> hundreds(char h, char t, char u);
std::optional<std::string> h3(std::string_view three, bool refuse_one);
bool h6_into(std::string_view six, int variant, std::string & out);
// Whether a number ending at `end` is followed by no noun: the end of the text, a mark, a
// capitalized word or a word such as "de" or "en".
bool stands_alone(std::u32string_view chars, size_t end);

// Whether a plural noun follows one blank at `end`: a word in -s that is no verb, adverb or
// preposition (3.000.000 habitantes; not 3.000.000 viven, 3.000.000 más).
bool plural_noun_after(std::u32string_view chars, size_t end);

class Cardinal : public Lazy {
public:
    void run(std::u32string_view chars, size_t pos, Sink & sink) const override;
};

}  // namespace talvex_textnorm::lang::es::taggers::cardinal
