#pragma once

// Dutch cardinal number words: the canonical reading of a number, the alternative spoken
// forms with the small costs that rank them, and those costs computed from the value alone.
// Also the readings list that every Dutch category module returns.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::nl {

// One spoken form: Dutch words with ASCII spaces, and its cost in plain units (1.0 is one
// unit; lower wins).
struct Reading {
    std::string text;
    double cost = 0.0;

    bool operator==(const Reading & o) const {
        return text == o.text && cost == o.cost;
    }
};
// In the order produced; empty means no reading.
using Readings = std::vector<Reading>;

extern const std::array<std::string_view, 10> DIGIT_WORDS;

// The DIGIT_WORDS of every ASCII digit of `digits`, joined with single spaces.
std::string digit_words(std::string_view digits);
// The value of at most 19 ASCII digits.
uint64_t digits_value(std::string_view digits);

namespace cardinal {

std::string under_hundred(unsigned n);
std::string under_thousand(unsigned n);
std::string under_million(unsigned n);
// Appends exactly what under_thousand(n) returns.
void write_small(unsigned n, std::string & out);
// 1 to 12 ASCII digits without a leading "0" ("0" itself allowed); nothing otherwise.
std::optional<std::string> raw(std::string_view digits);

namespace paths {
// Every spoken form of up to six digits (at most max_len), canonical forms first.
Readings small(std::string_view digits, unsigned max_len);
// Every spoken form of 1 to 12 digits; empty for a longer text.
Readings number(std::string_view digits);
// Every spoken form of 13 to 18 digits, read with biljoen and biljard; empty otherwise.
Readings above_billions(std::string_view digits);
}  // namespace paths

namespace weights {
struct Costs {
    std::array<double, 8> values{};
    size_t count = 0;

    const double * begin() const {
        return values.data();
    }
    const double * end() const {
        return values.data() + count;
    }
    void push(double cost);
};
// The cost of the reading of 0 to 999: 0.01 for the "honderdeen" forms 101 to 109.
double small(uint64_t n);
// The costs of paths::number of the decimal text of n (n below 10^12), in the same order.
Costs number(uint64_t n);
}  // namespace weights

}  // namespace cardinal
}  // namespace talvex_textnorm::lang::nl
