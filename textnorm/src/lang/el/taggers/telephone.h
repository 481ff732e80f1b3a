#pragma once

// Telephone numbers read digit by digit: an area code in brackets, an international number
// after "+", a short prefix and a hyphen, a Greek ten-digit number, and international
// numbers whose country code is spoken as a number.

#include "../number.h"

#include <optional>
#include <string>

namespace talvex_textnorm::lang::el::taggers::telephone {

// Up to 15 collected digits.
struct PhoneDigits {
    char digits[15] = {};
    size_t count = 0;

    std::string_view as_str() const {
        return std::string_view(digits, count);
    }
};

struct Reading {
    std::string text;
    double extra = 0;  // weight addend in units
};

// A run of digits with single blanks, brackets, hyphens or full stops between them.
std::optional<PhoneDigits> phone_segment(std::string_view text, size_t least, size_t most);
std::optional<Reading> telephone(std::string_view text);
number::Words telephone_local_country(std::string_view text, bool greek_code);

}  // namespace talvex_textnorm::lang::el::taggers::telephone
