#pragma once

// Norwegian Bokmål number words: digit strings (with blank or full-stop groups of three)
// as cardinals, their spoken variants with "ett hundre" and "ett tusen", and ordinals.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::nb {

// A spoken text with a weight added to its candidate's base weight (lower is better).
struct Reading {
    std::string text;
    double weight = 0.0;

    bool operator==(const Reading & o) const {
        return text == o.text && weight == o.weight;
    }
};
using Readings = std::vector<Reading>;

namespace number {

// At most 15 digits, no leading zero, groups of exactly three digits after each blank or
// full stop («1 000», «1.000.000»).
std::optional<uint64_t> parse_cardinal(std::string_view text);
// The words of 0 to 999; `neuter` writes a final one as "ett".
void under_thousand(std::string & out, uint16_t n, bool neuter);
std::optional<std::string> cardinal(std::string_view text, bool neuter);
// The plain cardinal first (weight 0), then every choice of "ett hundre" and "ett tusen"
// (0.1 for each added "ett"); empty where `cardinal` refuses the text.
Readings cardinal_variants(std::string_view text);
// 0 to 999 (not the round hundreds from 200 on), 1000 and 1 000 000.
std::optional<std::string> ordinal(std::string_view text);

}  // namespace number
}  // namespace talvex_textnorm::lang::nb
