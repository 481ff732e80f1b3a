/*
 * Turns digit strings into Slovak number words in citation form, and gives no value for text it
 * cannot read. positive takes a bare run of digits and grouped takes digits in separated groups;
 * both end in long_positive, which checks the text, cuts the value into three-digit groups and
 * joins their words from the largest scale down. The groups are worded through triad, with
 * thousand and scale_count adding the noun they count. While building() is false an accepted text
 * yields an empty string, so callers must test for presence and not for content.
 */
#include "number.h"

#include "../../fatal.h"
#include "../../text.h"
#include "../common.h"

#include <utility>

namespace talvex_textnorm::lang::sk::number {

const std::array<std::string_view, 10> UNITS = {"nula", "jeden", "dva",   "tri",  "štyri",
                                                "päť",  "šesť",  "sedem", "osem", "deväť"};
const std::array<std::string_view, 10> HUNDREDS = {"",       "sto",     "dvesto",   "tristo",  "štyristo",
                                                   "päťsto", "šesťsto", "sedemsto", "osemsto", "deväťsto"};

namespace {

constexpr std::array<std::string_view, 10> TEENS = {"desať",     "jedenásť",  "dvanásť",   "trinásť",
                                                    "štrnásť",   "pätnásť",   "šestnásť",  "sedemnásť",
                                                    "osemnásť",  "devätnásť"};
constexpr std::array<std::string_view, 10> TENS = {
    "", "", "dvadsať", "tridsať", "štyridsať", "päťdesiat", "šesťdesiat", "sedemdesiat", "osemdesiat", "deväťdesiat"};
// Longest bare run that positive accepts. For a longer unsigned run numeric::plain falls back to
// reading digit by digit.
constexpr size_t MAX_DIGITS = 12;
// Only a number grouped in thousands reads up to eighteen digits.
constexpr size_t MAX_GROUPED_DIGITS = 18;

std::string below_hundred(unsigned n) {
    if (n < 10) {
        return std::string(UNITS[n]);
    }
    if (n < 20) {
        return std::string(TEENS[n - 10]);
    }
    // Tens and unit join into one word: 42 is TENS[4] and UNITS[2], "štyridsaťdva".
    std::string out(TENS[n / 10]);
    if (n % 10 != 0) {
        out += UNITS[n % 10];
    }
    return out;
}

}  // namespace

std::string triad(unsigned n) {
    if (n > 999) {
        fatal("sk: triad above 999");
    }
    // Zero has no words here, so a caller that adds a noun must skip empty groups itself, as
    // long_positive does.
    if (n == 0) {
        return std::string();
    }
    if (n < 100) {
        return below_hundred(n);
    }
    std::string out(HUNDREDS[n / 100]);
    if (n % 100 != 0) {
        out += ' ';
        out += below_hundred(n % 100);
    }
    return out;
}

std::string thousand(unsigned k) {
    if (k == 1) {
        return "tisíc";
    }
    if (k == 2) {
        return "dvetisíc";
    }
    // One word below twenty and for round tens, two words otherwise: 20 gives "dvadsaťtisíc", 21
    // "dvadsaťjeden tisíc", 100 "sto tisíc".
    if (k < 20 || (k < 100 && k % 10 == 0)) {
        return triad(k) + "tisíc";
    }
    return triad(k) + " tisíc";
}

namespace {

// The words of a count of a scale word: «jeden milión», «dve miliardy», «päť biliónov».
struct ScaleWords {
    std::string_view one;
    std::string_view few;
    std::string_view many;
    bool feminine;
};

constexpr ScaleWords BILIARDA = {"biliarda", "biliardy", "biliárd", true};
constexpr ScaleWords BILION = {"bilión", "bilióny", "biliónov", false};
constexpr ScaleWords MILIARDA = {"miliarda", "miliardy", "miliárd", true};
constexpr ScaleWords MILION = {"milión", "milióny", "miliónov", false};

std::string scale_count(unsigned n, const ScaleWords & scale) {
    if (n == 1) {
        return std::string(scale.feminine ? "jedna " : "jeden ") + std::string(scale.one);
    }
    // Two to four take the few form, and only two changes with gender: "dva milióny" but "dve
    // miliardy". Larger counts take the many form, 21 and 102 included.
    if (n >= 2 && n <= 4) {
        const std::string_view count = n == 2 && scale.feminine ? std::string_view("dve") : UNITS[n];
        return std::string(count) + " " + std::string(scale.few);
    }
    return triad(n) + " " + std::string(scale.many);
}

// The words of a number of 1 to 18 ASCII digits and no leading zero.
Text long_positive(std::string_view text) {
    if (text.empty() || text.size() > MAX_GROUPED_DIGITS || text[0] == '0' || !common::all_ascii_digits(text)) {
        return std::nullopt;
    }
    // Comes after the checks, so the same texts are accepted whether or not words are wanted.
    if (!building()) {
        return std::string();
    }
    // Eighteen digits fit in 64 bits. For 1234567 the parts are m = 1, t = 234 and r = 567: "jeden
    // milión dvesto tridsaťštyri tisíc päťsto šesťdesiatsedem".
    uint64_t v = 0;
    for (char c : text) {
        v = v * 10 + static_cast<uint64_t>(c - '0');
    }
    const unsigned q = static_cast<unsigned>(v / 1000000000000000);
    const unsigned tr = static_cast<unsigned>(v % 1000000000000000 / 1000000000000);
    const unsigned b = static_cast<unsigned>(v % 1000000000000 / 1000000000);
    const unsigned m = static_cast<unsigned>(v % 1000000000 / 1000000);
    const unsigned t = static_cast<unsigned>(v % 1000000 / 1000);
    const unsigned r = static_cast<unsigned>(v % 1000);
    std::string out;
    auto part = [&out](const std::string & words) {
        if (!out.empty()) {
            out += ' ';
        }
        out += words;
    };
    const std::array<std::pair<unsigned, const ScaleWords *>, 4> scales = {
        {{q, &BILIARDA}, {tr, &BILION}, {b, &MILIARDA}, {m, &MILION}}};
    for (const auto & [count, scale] : scales) {
        if (count > 0) {
            part(scale_count(count, *scale));
        }
    }
    if (t > 0) {
        part(thousand(t));
    }
    if (r > 0) {
        part(triad(r));
    }
    return out;
}

}  // namespace

Text positive(std::string_view text) {
    // "0" is answered here because long_positive refuses a leading zero.
    if (text == "0") {
        return building() ? "nula" : "";
    }
    return text.size() > MAX_DIGITS ? std::nullopt : long_positive(text);
}

Text grouped(std::string_view text, std::u32string_view separators) {
    std::string digits;
    size_t group = 0;
    size_t seen = 0;
    for (size_t i = 0; i < text.size();) {
        const char32_t c = text::next_char(text, i);
        if (common::is_ascii_digit(c)) {
            if (digits.size() == MAX_GROUPED_DIGITS) {
                return std::nullopt;
            }
            digits.push_back(static_cast<char>(c));
            ++group;
        } else if (separators.find(c) != std::u32string_view::npos) {
            // The first group has one to three digits and each later one exactly three, so a
            // leading or doubled separator fails on its empty group. Separators are looked up one
            // by one and may differ within a number: "1 234.567" passes if both are in the set.
            if (seen == 0 ? group < 1 || group > 3 : group != 3) {
                return std::nullopt;
            }
            ++seen;
            group = 0;
        } else {
            return std::nullopt;
        }
    }
    // The last group has no separator after it, so its length is checked here: "1 234" passes, "1
    // 23" does not. Text without a separator is refused and belongs to positive.
    if (seen == 0 || group != 3) {
        return std::nullopt;
    }
    return long_positive(digits);
}

}  // namespace talvex_textnorm::lang::sk::number
