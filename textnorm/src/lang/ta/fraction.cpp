/*
 * Maps vulgar fraction characters to their parts, folds Tamil digits to ASCII, and reads a whole
 * from one to ten with a quarter or three quarters as Tamil words.
 */
#include "fraction.h"

#include "../../text.h"
#include "../common.h"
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

// One to ten as they stand before கால் and முக்கால்.
constexpr std::string_view BEFORE_A_QUARTER[11] = {
    "", "ஒன்றே", "இரண்டே", "மூன்றே", "நான்கே", "ஐந்தே", "ஆறே", "ஏழே", "எட்டே", "ஒன்பதே", "பத்தே",
};

}  // namespace

// Any character outside the table gives none, which callers can use as the test for a fraction
// character.
std::optional<std::pair<uint8_t, uint8_t>> glyph(char32_t c) {
    for (const Glyph & g : GLYPHS) {
        if (g.c == c) {
            return std::make_pair(g.numerator, g.denominator);
        }
    }
    return std::nullopt;
}

// Tamil and ASCII digits may be mixed: "௧2" becomes "12". Empty text gives an empty string and not
// none, so callers have to test for it before converting.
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

std::optional<std::string> and_a_quarter(std::string_view text) {
    constexpr std::string_view QUARTER = "¼";
    constexpr std::string_view THREE_QUARTERS = "¾";
    const bool three = common::ends_with(text, THREE_QUARTERS);
    if (!three && !common::ends_with(text, QUARTER)) {
        return std::nullopt;
    }
    // ¼ and ¾ both take two bytes in UTF-8, so one size serves for both.
    std::string_view whole = text.substr(0, text.size() - QUARTER.size());
    if (!whole.empty() && whole.back() == ' ') {
        whole.remove_suffix(1);
    }
    const std::optional<std::string> digits = ascii(whole);
    // Anything but a single digit or "10" becomes 0 and is refused below; this covers a bare "¼"
    // and a whole such as "05". The index into BEFORE_A_QUARTER thus stays within 1 to 10.
    const int value = digits && (digits->size() == 1 || *digits == "10") ? std::stoi(*digits) : 0;
    if (value < 1 || value > 10) {
        return std::nullopt;
    }
    return std::string(BEFORE_A_QUARTER[value]) + (three ? " முக்கால்" : " கால்");
}

}  // namespace talvex_textnorm::lang::ta::fraction
