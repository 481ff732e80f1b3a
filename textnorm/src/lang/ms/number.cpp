/*
 * Checks strings of ASCII digits and turns them into Malay words, either digit by digit or as one
 * value. The value readers check the form, strip the separators and leave the words to one shared
 * routine. In recognition the checks are the same but the words stay empty, so a caller must test
 * whether there is a result and not whether it is empty.
 */
#include "number.h"

#include "../common.h"
#include "lazy.h"

#include <array>
#include <cstdint>

namespace talvex_textnorm::lang::ms::number {

namespace {

constexpr std::array<std::string_view, 10> DIGITS = {"kosong", "satu", "dua",   "tiga",  "empat",
                                                     "lima",   "enam", "tujuh", "lapan", "sembilan"};

struct Scale {
    uint64_t         divisor;
    std::string_view word;
};

// The divisors fall down to 1, so the groups come out from the highest to the lowest.
constexpr std::array<Scale, 6> SCALES = {{
    {1000000000000000ULL, "kuadrilion"},
    {1000000000000ULL, "trilion"},
    {1000000000ULL, "bilion"},
    {1000000ULL, "juta"},
    {1000ULL, "ribu"},
    {1ULL, ""},
}};

// Holds for a run without separators; with them the limit is 3 + 5 * 3 = 18 digits, which still
// fits in uint64_t.
constexpr size_t MAX_CARDINAL_DIGITS = 15;
// Groups after the first: up to the quadrillions.
constexpr size_t MAX_FURTHER_GROUPS = 5;

void piece(std::string & out, std::string_view word) {
    if (!out.empty()) {
        out.push_back(' ');
    }
    out += word;
}

// The words of one group of three digits (1 to 999).
void group_words(std::string & out, unsigned g) {
    // 215 gives dua ratus lima belas. One hundred, ten and eleven have words of their own, and a
    // zero remainder adds nothing.
    const unsigned h = g / 100;
    const unsigned m = g % 100;
    if (h == 1) {
        piece(out, "seratus");
    } else if (h > 1) {
        piece(out, DIGITS[h]);
        piece(out, "ratus");
    }
    if (m == 10) {
        piece(out, "sepuluh");
    } else if (m == 11) {
        piece(out, "sebelas");
    } else if (m >= 1 && m <= 9) {
        piece(out, DIGITS[m]);
    } else if (m >= 12 && m <= 19) {
        piece(out, DIGITS[m - 10]);
        piece(out, "belas");
    } else if (m >= 20) {
        piece(out, DIGITS[m / 10]);
        piece(out, "puluh");
        if (m % 10 != 0) {
            piece(out, DIGITS[m % 10]);
        }
    }
}

bool is_separator(char c) {
    return c == ' ' || c == ',' || c == '.';
}

// The words of 1 to 18 digits without a leading zero (or "0").
std::optional<std::string> value_words(std::string_view text) {
    std::string out;
    if (lazy::recognizing()) {
        return out;
    }
    // The loop below skips zero groups and would leave "0" without a word.
    if (text == "0") {
        return std::string(DIGITS[0]);
    }
    uint64_t n = 0;
    for (char c : text) {
        n = n * 10 + static_cast<uint64_t>(c - '0');
    }
    out.reserve(text.size() * 8);
    for (const Scale & scale : SCALES) {
        const unsigned g = static_cast<unsigned>((n / scale.divisor) % 1000);
        if (g == 0) {
            continue;
        }
        // One thousand is a single word, while one million keeps its satu: 1001000 is satu juta
        // seribu.
        if (scale.divisor == 1000 && g == 1) {
            piece(out, "seribu");
            continue;
        }
        group_words(out, g);
        if (!scale.word.empty()) {
            piece(out, scale.word);
        }
    }
    return out;
}

}  // namespace

std::string_view digit_word(char digit) {
    // The character must be an ASCII digit, as it indexes the table unchecked.
    return DIGITS[static_cast<size_t>(digit - '0')];
}

std::optional<std::string> digits(std::string_view text) {
    if (!common::only_ascii_digits(text)) {
        return std::nullopt;
    }
    std::string out;
    if (lazy::recognizing()) {
        return out;
    }
    out.reserve(text.size() * 7);
    for (char c : text) {
        piece(out, digit_word(c));
    }
    return out;
}

// A leading zero is refused, so "007" is left to digits.
std::optional<std::string> cardinal(std::string_view text) {
    if (text.size() > MAX_CARDINAL_DIGITS || !common::only_ascii_digits(text) || (text.size() > 1 && text[0] == '0')) {
        return std::nullopt;
    }
    return value_words(text);
}

std::optional<std::string> grouped(std::string_view text) {
    if (std::optional<std::string> words = cardinal(text)) {
        return words;
    }
    size_t at = 0;
    while (at < text.size() && !is_separator(text[at])) {
        ++at;
    }
    // The first group must not start with 0, so "0.500" is not read as grouped.
    if (at == text.size() || at < 1 || at > 3 || !common::only_ascii_digits(text.substr(0, at)) || text[0] == '0') {
        return std::nullopt;
    }
    std::string digit_text(text.substr(0, at));
    size_t groups = 0;
    while (at < text.size()) {
        // "12 500" has its separator at 2, takes "500" and ends at 6. "1.2345" fails, because a
        // digit follows the three. Separators may differ within one number.
        const std::string_view group = text.substr(at + 1, 3);
        if (group.size() != 3 || !common::only_ascii_digits(group) ||
            (at + 4 < text.size() && !is_separator(text[at + 4])) || ++groups > MAX_FURTHER_GROUPS) {
            return std::nullopt;
        }
        digit_text += group;
        at += 4;
    }
    return value_words(digit_text);
}

}  // namespace talvex_textnorm::lang::ms::number
