#pragma once

// Czech cardinal words of non-negative integers and digit strings.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace talvex_textnorm::lang::cs::graph_utils {

// Appends the words of n (0 to 999), one blank before each piece when `out` is not
// empty; `feminine_two` reads a final 2 as "dvě".
void append_under_thousand(std::string & out, uint64_t n, bool feminine_two);
std::string under_thousand(uint64_t n, bool feminine_two);
// The cardinal words of `value`; none from 10^15 on.
std::optional<std::string> positive_value(uint64_t value);
// The cardinal words of ASCII digits, leading zeros read one by one.
std::optional<std::string> positive(std::string_view digits);

// The units words 0 to 9, "nula" to "devět".
std::string_view unit_word(int digit);
// Every digit of `digits` by its units word, joined by blanks.
std::string spelled_digits(std::string_view digits);

}  // namespace talvex_textnorm::lang::cs::graph_utils
