#pragma once

// Danish cardinal words written into a caller's string: numbers below a thousand with the
// vigesimal tens, and whole digit strings up to fifteen digits with the large scales.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::da {

// Words with the extra cost their reading adds to its category's weight.
struct Scored {
    std::string words;
    double      cost = 0.0;
};

// Appends the words of n (0 to 999); `common_gender` reads a unit one as "en", else "et".
void write_under_thousand(std::string & out, uint16_t n, bool common_gender);
// Appends the words of 1 to 15 ASCII digits without a leading zero (or "0"); false, with
// `out` unchanged, for anything else. The gender matters only for the value one.
bool append_integer(std::string & out, std::string_view digits, bool common_gender);
// The same up to 18 digits, the billiards, for digits written in groups.
bool append_long_integer(std::string & out, std::string_view digits, bool common_gender);

// The pieces of `text` between the characters of `marks` (empty pieces kept).
std::vector<std::string_view> split_at(std::string_view text, std::string_view marks);
// The byte length of the dash ("-", en dash or em dash) at byte `at`, or 0 for no dash.
size_t dash_length(std::string_view text, size_t at);
// Whether `text` holds a letter (the Unicode alphabetic property).
bool has_letter(std::string_view text);
// Whether `text` holds an ASCII digit.
bool has_digit(std::string_view text);

}  // namespace talvex_textnorm::lang::da
