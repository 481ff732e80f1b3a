/*
 * Turns integers and digit strings into Czech cardinal words by table lookup. positive takes
 * leading zeros off one at a time, accumulates the remaining digits into a 64-bit value and hands
 * it to positive_value, which takes values below 1000 from a cache and composes larger ones scale
 * by scale, largest first. The pieces are appended to one string through a helper that puts the
 * blanks between them. Input that is not a number, or is too large, yields no value, so the caller
 * can try another reading.
 */
#include "graph_utils.h"

#include "../common.h"

#include <array>
#include <vector>

namespace talvex_textnorm::lang::cs::graph_utils {

namespace {

// Indexed by the digit itself. The 1 is feminine and the 2 is not, so a caller that counts a noun
// has to adjust the gender.
constexpr std::array<std::string_view, 10> UNITS = {"nula", "jedna", "dva", "tři", "čtyři",
                                                    "pět",  "šest",  "sedm", "osm", "devět"};
constexpr std::array<std::string_view, 10> TEENS = {"deset",     "jedenáct",  "dvanáct",  "třináct",  "čtrnáct",
                                                    "patnáct",   "šestnáct",  "sedmnáct", "osmnáct",  "devatenáct"};
// Indexed by the tens digit. Entries 0 and 1 stay empty because remainders below 20 are read from
// TEENS or UNITS.
constexpr std::array<std::string_view, 10> TENS = {"",         "",          "dvacet",   "třicet",   "čtyřicet",
                                                   "padesát",  "šedesát",   "sedmdesát", "osmdesát", "devadesát"};
constexpr std::array<std::string_view, 10> HUNDREDS = {"",        "sto",     "dvě stě",  "tři sta",  "čtyři sta",
                                                       "pět set", "šest set", "sedm set", "osm set", "devět set"};

// A scale's words for a group of 1 to 4 (index 1 to 4) and for every other group (index 0).
struct Scale {
    uint64_t                         size;
    std::array<std::string_view, 5> words;
};

// Trillions and quadrillions read as groups of their own, so that a grouped number such as
// 1 250 000 000 000 000 reads as its value rather than in pieces.
constexpr std::array<Scale, 5> SCALES = {{
    {1000000000000000ULL, {"biliard", "jedna biliarda", "dvě biliardy", "tři biliardy", "čtyři biliardy"}},
    {1000000000000ULL, {"bilionů", "jeden bilion", "dva biliony", "tři biliony", "čtyři biliony"}},
    {1000000000ULL, {"miliard", "jedna miliarda", "dvě miliardy", "tři miliardy", "čtyři miliardy"}},
    {1000000ULL, {"milionů", "jeden milion", "dva miliony", "tři miliony", "čtyři miliony"}},
    {1000ULL, {"tisíc", "tisíc", "dva tisíce", "tři tisíce", "čtyři tisíce"}},
}};

constexpr uint64_t QUADRILLION = 1000000000000000ULL;

void piece(std::string & out, std::string_view words) {
    if (!out.empty()) {
        out += ' ';
    }
    out += words;
}

}  // namespace

// Precondition: digit is 0 to 9, as the index is not checked.
std::string_view unit_word(int digit) {
    return UNITS[static_cast<size_t>(digit)];
}

std::string spelled_digits(std::string_view digits) {
    std::string out;
    for (char c : digits) {
        piece(out, UNITS[static_cast<size_t>(c - '0')]);
    }
    return out;
}

// Precondition: n is below 1000, or the hundreds index leaves its table. For example, 342 with
// feminine_two gives "tři sta", "čtyřicet", "dvě", while 312 stops after "tři sta dvanáct".
void append_under_thousand(std::string & out, uint64_t n, bool feminine_two) {
    if (n == 0) {
        piece(out, UNITS[0]);
        return;
    }
    if (n >= 100) {
        piece(out, HUNDREDS[n / 100]);
    }
    const uint64_t r = n % 100;
    if (r >= 10 && r <= 19) {
        piece(out, TEENS[r - 10]);
        return;
    }
    if (r >= 20) {
        piece(out, TENS[r / 10]);
    }
    const uint64_t u = r % 10;
    if (u == 0) {
        return;
    }
    piece(out, u == 2 && feminine_two ? std::string_view("dvě") : UNITS[u]);
}

std::string under_thousand(uint64_t n, bool feminine_two) {
    std::string out;
    append_under_thousand(out, n, feminine_two);
    return out;
}

namespace {

// The words of 1 <= value < 1000 * QUADRILLION.
std::string compose(uint64_t value) {
    std::string out;
    for (const Scale & scale : SCALES) {
        const uint64_t g = value / scale.size % 1000;
        if (g == 0) {
            continue;
        }
        if (g >= 100) {
            piece(out, HUNDREDS[g / 100]);
        }
        const uint64_t r = g % 100;
        // "tisíc" alone stands only for a group of exactly one: 101 000 is "sto jedna tisíc".
        const bool counted_row = r >= 1 && r <= 4 && !(scale.size == 1000 && r == 1 && g != 1);
        // A group of whole hundreds takes the plain plural: 200 000 is "dvě stě tisíc".
        if (r == 0) {
            piece(out, scale.words[0]);
        } else if (counted_row) {
            piece(out, scale.words[r]);
        } else {
            // Reads remainders from 5 up, and the 1 of a thousands group such as 101: 21 000 000
            // is "dvacet jedna milionů".
            append_under_thousand(out, r, false);
            piece(out, scale.words[0]);
        }
    }
    // Skipped for a zero remainder, since append_under_thousand would add "nula" to a number such
    // as 5000.
    if (value % 1000 != 0) {
        append_under_thousand(out, value % 1000, false);
    }
    return out;
}

}  // namespace

std::optional<std::string> positive_value(uint64_t value) {
    if (value == 0) {
        return std::string(UNITS[0]);
    }
    // From 10^18 on, the top group would need more than three digits, and the modulo in compose
    // would silently drop the upper ones.
    if (value >= 1000 * QUADRILLION) {
        return std::nullopt;
    }
    // Numbers below a thousand are read so often that their words are composed once.
    static const std::vector<std::string> SMALL = [] {
        // Entry 0 stays empty; zero has already returned above.
        std::vector<std::string> words(1000);
        for (uint64_t v = 1; v < words.size(); ++v) {
            words[v] = compose(v);
        }
        return words;
    }();
    return value < SMALL.size() ? SMALL[value] : compose(value);
}

std::optional<std::string> positive(std::string_view digits) {
    if (!common::only_ascii_digits(digits)) {
        return std::nullopt;
    }
    // A lone "0" is left to positive_value, while "007" becomes "nula nula sedm".
    if (digits.size() >= 2 && digits[0] == '0') {
        size_t zeros = 0;
        while (zeros < digits.size() && digits[zeros] == '0') {
            ++zeros;
        }
        std::string out;
        for (size_t i = 0; i < zeros; ++i) {
            piece(out, UNITS[0]);
        }
        if (zeros == digits.size()) {
            return out;
        }
        const std::string_view rest = digits.substr(zeros);
        // The rest starts with a nonzero digit, so this recurses once at most. A rest too large
        // for words is spelled digit by digit.
        const std::optional<std::string> words = positive(rest);
        piece(out, words ? *words : spelled_digits(rest));
        return out;
    }
    uint64_t value = 0;
    for (char c : digits) {
        const uint64_t d = static_cast<uint64_t>(c - '0');
        // Tests before multiplying, so that value * 10 + d cannot wrap around.
        if (value > (UINT64_MAX - d) / 10) {
            return std::nullopt;
        }
        value = value * 10 + d;
    }
    return positive_value(value);
}

}  // namespace talvex_textnorm::lang::cs::graph_utils
