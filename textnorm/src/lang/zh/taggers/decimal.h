#pragma once

// Chinese decimal numbers (branch 7): an optional sign, an integer part, a point, the
// fraction digits and an optional magnitude word.

#include <string>
#include <string_view>

namespace talvex_textnorm::lang::zh::taggers {

struct Sink;

namespace decimal {

using Chars = std::u32string_view;

struct Dec {
    enum class Sign : unsigned char { None, Minus, Fu };

    Sign sign = Sign::None;
    size_t minus_count = 0;  // Sign::Minus
    size_t integer_start = 0;
    size_t dot = 0;
    size_t fraction_end = 0;
    std::u32string_view quantity;  // a magnitude word, or empty
    size_t end = 0;

    // Appends the decimal's fields.
    void write(Chars chars, std::string & out) const;
};

void spans(Chars chars, size_t pos, Sink & sink);

}  // namespace decimal
}  // namespace talvex_textnorm::lang::zh::taggers
