#pragma once

// Vietnamese number words: the readings of digit strings and their cost twins, which
// price a reading without writing it. Costs are in millionths; lower wins.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace talvex_textnorm::lang::vi::graph_utils {

using Cost = std::optional<int64_t>;

// The reading of two digit characters (the tens digit is never '0' here).
void spell_two_digits(char tens, char units, std::string & out);
// One to three digits; false with nothing written when there is no reading.
bool spell_small(const char * digits, size_t length, std::string & out, bool zero_allowed);
// A leading group of one to three digits, its magnitude word and the rest (4 to 21 digits).
Cost spell_magnitude(const char * digits, size_t length, std::string & out);
// The digits above the last nine, "tỷ", then the last nine (13 or more digits).
Cost spell_split(const char * digits, size_t length, std::string & out);
// The general cardinal reading of 1 to 21 digits; nothing written on failure.
Cost spell_cardinal_digits(const char * digits, size_t length, std::string & out);

// The display of a digit string: with `grouped`, strictly by magnitude groups (nothing
// below four digits); otherwise the ordinary cardinal reading.
void spoken_number(const char * digits, size_t length, bool grouped, std::string & out);
// Digits after a decimal mark, read one by one.
void spoken_fraction(std::u32string_view digits, std::string & out);
std::string_view digit_word(char digit);

Cost magnitude_cost(const char * digits, size_t length);
Cost cardinal_cost(const char * digits, size_t length);
// The cost of the digits of a number written with group dots, dots removed.
Cost dot_cost(const char * digits, size_t length);

}  // namespace talvex_textnorm::lang::vi::graph_utils
