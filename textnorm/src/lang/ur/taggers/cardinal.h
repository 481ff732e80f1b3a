#pragma once

// Urdu number words: the reader of digit strings in the South Asian grouping (hundred,
// thousand, lakh, crore, arab, kharab; neel, padam and sankh grouped with commas) that every Urdu tagger uses, and the
// cardinal tagger. Words are built only while lazy::BUILD is set; weights always.

#include "sink.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace talvex_textnorm::lang::ur::taggers::cardinal {

// A digit string holds at most this many digits to be read as one number.
constexpr size_t MAX_DIGITS = 13;
// And at most this many when grouped with commas.
constexpr size_t MAX_GROUPED_DIGITS = 19;

struct Reading {
    std::string words;
    int64_t     weight = 0;  // millionths
};

// "صفر" to "نو".
std::string_view digit_word(int digit);
// The word of 1 to 99.
std::string_view number_word(int n);
// The PAIRS word of 10 to 99; none below 10.
std::optional<std::string_view> pair_word(int n);

// One or more ASCII digits and nothing else.
bool only_digits(std::u32string_view chars);
// One digit, or two digits from 10 up.
std::optional<Reading> small(std::u32string_view digits);
// The number 1 to 13 digits spell, without a leading zero (the single "0" is read).
std::optional<Reading> without_leading_zeros(std::u32string_view digits);
// Digits with an optional valid comma grouping (up to 19 digits grouped); two or more digits starting with "0"
// read digit by digit.
std::optional<Reading> cardinal_reading(std::u32string_view chars);

template <class OnReading>
void enumerate_without_leading_zeros(std::u32string_view digits, OnReading && on_reading) {
    if (std::optional<Reading> r = without_leading_zeros(digits)) {
        on_reading(std::move(*r));
    }
}

template <class OnReading>
void enumerate_cardinal(std::u32string_view chars, OnReading && on_reading) {
    if (std::optional<Reading> r = cardinal_reading(chars)) {
        on_reading(std::move(*r));
    }
}

// The digit words of every digit, joined by blanks; none for an empty text or a non-digit.
std::optional<std::string> digitwise(std::u32string_view digits);
// Up to three digits as a number, four or more digit by digit.
std::optional<Reading> code_num(std::u32string_view digits);
// The text without its commas when its comma grouping is valid (thousands, or the South
// Asian 2-2-3); none without a comma.
std::optional<std::u32string> valid_separators(std::u32string_view chars);

// Every run of digits (after an optional "-", with comma groups) from `start`, one
// candidate per end that closes on a digit.
void classify(std::u32string_view chars, size_t start, Sink & sink);

}  // namespace talvex_textnorm::lang::ur::taggers::cardinal
