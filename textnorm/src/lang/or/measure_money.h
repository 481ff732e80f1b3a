#pragma once

// Odia money amounts and measured quantities.

#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace talvex_textnorm::lang::odia::measure_money {

using Readings = std::vector<std::string>;

struct Unit {
    std::string key;
    std::string words;
};

// Unit rows by the last character of their key, the longest key first.
const std::unordered_map<char32_t, std::vector<Unit>> & units();

Readings money_single(std::string_view text);
Readings single_measure(std::string_view text);
// The distinct readings of a number, possibly signed.
Readings number(std::string_view text);
// Whether a dash ("-", "–" or "—") may begin at a byte of this value.
inline bool dash_byte(char b) {
    return b == '-' || b == '\xE2';
}

// Every split of the text at a dash (not a leading one) and at its first " to ".
std::vector<std::pair<std::string_view, std::string_view>> ranges(std::string_view text);

}  // namespace talvex_textnorm::lang::odia::measure_money
