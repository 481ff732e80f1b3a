#pragma once

// The Japanese decimal tagger: a whole number, a point and every prefix of the digits after it.

#include <cstdint>
#include <string>
#include <string_view>

namespace talvex_textnorm::lang::ja::taggers::decimal {

// Appends the digits one by one as digit words ("零" for 0).
void digit_words(std::u32string_view digits, std::string & out);

struct Decimal {
    int64_t weight = 0;

    // The decimals whose digits start at `start`; a negative one carries "マイナス" and
    // variant 1 (its sign stands before `start`).
    template <class S> void unsigned_spans(std::u32string_view chars, size_t start, bool negative, S & sink) const;
};

}  // namespace talvex_textnorm::lang::ja::taggers::decimal
