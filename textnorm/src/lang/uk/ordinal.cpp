/*
 * Builds Ukrainian ordinals from 1 to 5999. Only the last word is declined: higher parts are
 * written as cardinal words, and the final part is a stem plus an ending picked by the form. Thus
 * 2345 in the masculine is "дві тисячі триста сорок п'ятий".
 */
#include "ordinal.h"

#include "../common.h"
#include "cardinal.h"

#include <array>

namespace talvex_textnorm::lang::uk::ordinal {

namespace {

// Both tables are indexed by the value of `Form`, so their order must follow that enumeration. The
// soft row serves only the stem "трет".
constexpr std::array<std::string_view, 11> HARD = {"ий", "а", "е", "ого", "ому", "і", "их", "ої", "ій", "у", "им"};
constexpr std::array<std::string_view, 11> SOFT = {"ій", "я", "є", "ього", "ьому", "і", "іх", "ьої", "ій", "ю", "ім"};

// Index 1 to 19.
constexpr std::array<std::string_view, 20> SMALL = {
    "",           "перш",        "друг",         "трет",          "четверт",      "п'ят",         "шост",
    "сьом",       "восьм",       "дев'ят",       "десят",         "одинадцят",    "дванадцят",    "тринадцят",
    "чотирнадцят", "п'ятнадцят", "шістнадцят",   "сімнадцят",     "вісімнадцят",  "дев'ятнадцят",
};
// Index 2 to 9.
constexpr std::array<std::string_view, 10> TENS = {
    "", "", "двадцят", "тридцят", "сороков", "п'ятдесят", "шістдесят", "сімдесят", "вісімдесят", "дев'яност",
};
// Index 1 to 9.
constexpr std::array<std::string_view, 10> HUNDREDS = {
    "", "сот", "двохсот", "трьохсот", "чотирьохсот", "п'ятисот", "шестисот", "семисот", "восьмисот", "дев'ятисот",
};
// Index 1 to 5.
constexpr std::array<std::string_view, 6> THOUSAND_PREFIXES = {"", "", "дво", "трьох", "чотирьох", "п'яти"};
constexpr std::array<std::string_view, 6> THOUSANDS = {
    "", "тисяча", "дві тисячі", "три тисячі", "чотири тисячі", "п'ять тисяч",
};

std::string word(std::string_view stem, Form form) {
    return std::string(stem) + std::string(stem == "трет" ? SOFT[form] : HARD[form]);
}

void append(std::string & out, std::string_view words) {
    if (!out.empty()) {
        out.push_back(' ');
    }
    out.append(words);
}

}  // namespace

std::optional<std::string> ordinal(std::string_view digits, Form form) {
    // Refusing a leading zero also excludes 0 itself, and the limit of four digits keeps `stoul`
    // from overflowing.
    if (digits.empty() || digits[0] == '0' || digits.size() > 4 || !common::all_ascii_digits(digits)) {
        return std::nullopt;
    }
    const unsigned v = static_cast<unsigned>(std::stoul(std::string(digits)));
    if (v > 5999) {
        return std::nullopt;
    }
    // A round thousand is one compound word, with no prefix for 1000: 3000 gives "трьохтисячний".
    if (v % 1000 == 0) {
        return std::string(THOUSAND_PREFIXES[v / 1000]) + word("тисячн", form);
    }
    std::string out;
    if (v >= 1000) {
        out = std::string(THOUSANDS[v / 1000]);
    }
    const unsigned e = v % 1000;
    // Round hundreds end the number, so the hundreds word takes the ending: 1200 gives "тисяча
    // двохсотий".
    if (e >= 100 && e % 100 == 0) {
        append(out, word(HUNDREDS[e / 100], form));
        return out;
    }
    if (e >= 100) {
        append(out, *cardinal::number(std::to_string(e / 100 * 100), false, false));
    }
    const unsigned f = e % 100;
    // `f` is at least 1 here, because round thousands and round hundreds have already returned.
    // The empty first entry of `SMALL` is therefore not reached.
    if (f < 20) {
        append(out, word(SMALL[f], form));
    } else if (f % 10 == 0) {
        append(out, word(TENS[f / 10], form));
    } else {
        // From 21 on, tens stay cardinal and the unit is declined: 45 gives "сорок п'ятий".
        append(out, *cardinal::number(std::to_string(f / 10 * 10), false, false));
        append(out, word(SMALL[f % 10], form));
    }
    return out;
}

}  // namespace talvex_textnorm::lang::uk::ordinal
