#include "fraction.h"

#include "../../text.h"
#include "number.h"

namespace talvex_textnorm::lang::ta::fraction {

namespace {

struct Glyph {
    char32_t c;
    uint8_t  numerator;
    uint8_t  denominator;
};

// The numeric values Unicode gives these characters.
constexpr Glyph GLYPHS[] = {
    {0x00BC, 1, 4}, {0x00BD, 1, 2}, {0x00BE, 3, 4}, {0x2150, 1, 7}, {0x2151, 1, 9}, {0x2152, 1, 10},
    {0x2153, 1, 3}, {0x2154, 2, 3}, {0x2155, 1, 5}, {0x2156, 2, 5}, {0x2157, 3, 5}, {0x2158, 4, 5},
    {0x2159, 1, 6}, {0x215A, 5, 6}, {0x215B, 1, 8}, {0x215C, 3, 8}, {0x215D, 5, 8}, {0x215E, 7, 8},
};

}  // namespace

std::optional<std::pair<uint8_t, uint8_t>> glyph(char32_t c) {
    for (const Glyph & g : GLYPHS) {
        if (g.c == c) {
            return std::make_pair(g.numerator, g.denominator);
        }
    }
    return std::nullopt;
}

std::optional<std::string> ascii(std::string_view text) {
    std::string out;
    size_t      i = 0;
    while (i < text.size()) {
        const int d = number::digit_value(text::next_char(text, i));
        if (d < 0) {
            return std::nullopt;
        }
        out += static_cast<char>('0' + d);
    }
    return out;
}

}  // namespace talvex_textnorm::lang::ta::fraction
