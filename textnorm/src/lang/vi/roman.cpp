/*
 * Reads a numeral in two passes: the first adds up letter values loosely, the second spells that
 * sum from a table and compares it with the text letter by letter. The first can let odd orders
 * through because the second rejects them.
 */
#include "roman.h"

#include "../common.h"

#include <array>

namespace talvex_textnorm::lang::vi::roman {

namespace {

char upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

struct Piece {
    std::string_view letters;
    int              value;
};

// Keep the values falling, pairs included: the spelling loop takes the largest piece that still
// fits, so 900 becomes CM before D is tried.
constexpr std::array<Piece, 13> PIECES = {{
    {"M", 1000}, {"CM", 900}, {"D", 500}, {"CD", 400}, {"C", 100}, {"XC", 90}, {"L", 50},
    {"XL", 40},  {"X", 10},   {"IX", 9},  {"V", 5},    {"IV", 4},  {"I", 1},
}};

}  // namespace

std::optional<int> parse_roman(std::string_view text) {
    bool has_upper = false;
    bool has_lower = false;
    for (char c : text) {
        has_upper = has_upper || (c >= 'A' && c <= 'Z');
        has_lower = has_lower || (c >= 'a' && c <= 'z');
    }
    if (has_upper && has_lower) {
        return std::nullopt;
    }
    int sum = 0;
    for (size_t i = 0; i < text.size();) {
        const int v = common::roman_letter_value(upper(text[i]));
        if (v == 0) {
            return std::nullopt;
        }
        if (i + 1 < text.size()) {
            const int w = common::roman_letter_value(upper(text[i + 1]));
            if (w == 0) {
                return std::nullopt;
            }
            // A smaller letter before a larger one is subtracted and both are consumed: XIV gives
            // 10, then 5 - 1, so 14.
            if (v < w) {
                sum += w - v;
                i += 2;
                continue;
            }
        }
        sum += v;
        ++i;
    }
    // Empty text stops here with a sum of 0.
    if (sum < 1 || sum > 3999) {
        return std::nullopt;
    }
    // Only the canonical spelling of the sum is accepted.
    size_t at = 0;
    int rest = sum;
    for (const Piece & piece : PIECES) {
        while (rest >= piece.value) {
            for (char letter : piece.letters) {
                if (at >= text.size() || upper(text[at]) != letter) {
                    return std::nullopt;
                }
                ++at;
            }
            rest -= piece.value;
        }
    }
    // Leftover letters reject too: VX sums to 5, V matches and X remains.
    return at == text.size() ? std::optional<int>(sum) : std::nullopt;
}

}  // namespace talvex_textnorm::lang::vi::roman
