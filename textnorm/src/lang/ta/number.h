#pragma once

// Tamil cardinal words on the Indian place values (hundred, thousand, lakh, crore, arab,
// kharab), the sorting of a digit text into a cardinal, a digit-by-digit reading or
// neither, and the attributive form used before a noun. A digit is an ASCII digit or a
// Tamil digit (U+0BE6..U+0BEF), mixed freely.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::ta::number {

// The value of an ASCII or Tamil digit, or -1.
int digit_value(char32_t c);
// Whether every character of UTF-8 `text` is a digit (true for the empty text).
bool all_digits(std::string_view text);
// The number of characters of UTF-8 `text`.
size_t char_count(std::string_view text);

enum class Recognized { Cardinal, Digitwise, Rejected };

struct CardinalReading {
    std::string words;
    bool        digit_by_digit = false;
};

// The digit words (0 to 9).
extern const std::string_view DIGIT_WORDS[10];
// An exact hundred and a hundred followed by more, by the hundreds digit (entry 0 empty).
extern const std::string_view HUNDREDS[10];
extern const std::string_view HUNDREDS_COMBINING[10];

// The words of 10 to 99, indexed by value minus 10, read once from embedded text.
const std::vector<std::string> & small_numbers();

Recognized                     recognize(std::string_view text);
std::optional<CardinalReading> cardinal(std::string_view text);
std::optional<std::string>     digitwise(std::string_view text);
void                           write_number(std::string & out, uint64_t value);
// Appends the digit words separated by blanks; false at the first non-digit (the words
// before it stay appended).
bool                           write_digits(std::string & out, std::string_view text);
// Appends the reading of a digit text that may carry grouping commas.
bool                           write_final(std::string & out, std::string_view text);
std::optional<CardinalReading> final_graph(std::string_view text);
std::string                    attributive(std::string_view words);
// A number's words joined to the case or ordinal ending written after its digits (the
// words of 1998 with ல் read ...எட்டில், of 2024 with ஆம் ...நான்காம்); none for an
// ending it does not know. `spaced`: the ending stood as a word of its own, as only the
// endings that open with a vowel do.
std::optional<std::string>     with_ending(std::string_view words, std::string_view ending, bool spaced);
// The words of a number in the dative before those of a second (a size, a score): a hard
// consonant opening the second doubles after it (பத்துக்குப் பத்து, மூன்றுக்கு இரண்டு).
std::string                    dative_before(std::string_view first, std::string_view second);

}  // namespace talvex_textnorm::lang::ta::number
