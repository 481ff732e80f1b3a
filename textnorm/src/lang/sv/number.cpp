/*
 * Turns digit strings into Swedish words by cutting them into groups of three from the right, and
 * reads Roman numerals back into integers. cardinal_into and ordinal both pass their text through
 * significant, then walk the groups from the highest down, skip those that are zero and append to
 * one output string. The digits stay text throughout, so numbers too big for a 64-bit integer work
 * as well. In both functions, input that is no number comes back as false or an empty optional.
 */
#include "number.h"

#include "../common.h"

#include <array>

namespace talvex_textnorm::lang::sv::number {

namespace {

constexpr std::array<std::string_view, 20> UNITS = {
    "noll", "ett",    "två",    "tre",     "fyra",    "fem",    "sex",    "sju",     "åtta",  "nio",
    "tio",  "elva",   "tolv",   "tretton", "fjorton", "femton", "sexton", "sjutton", "arton", "nitton",
};
constexpr std::array<std::string_view, 10> TENS = {
    "", "", "tjugo", "trettio", "fyrtio", "femtio", "sextio", "sjuttio", "åttio", "nittio",
};
// Groups 3 to 8: 10^6 to 10^21.
constexpr std::array<std::string_view, 9> LARGE = {
    "", "", "", "miljon", "miljard", "biljon", "biljard", "triljon", "triljard",
};
constexpr std::array<std::string_view, 20> ORDINAL_UNITS = {
    "nollte",    "första",   "andra",    "tredje",    "fjärde",     "femte",     "sjätte",
    "sjunde",    "åttonde",  "nionde",   "tionde",    "elfte",      "tolfte",    "trettonde",
    "fjortonde", "femtonde", "sextonde", "sjuttonde", "artonde",    "nittonde",
};
constexpr std::array<std::string_view, 10> ORDINAL_TENS = {
    "", "", "tjugonde", "trettionde", "fyrtionde", "femtionde", "sextionde", "sjuttionde", "åttionde", "nittionde",
};

bool is_space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// The significant digits of a number text (blanks around it allowed): "" for zero, none
// for anything but digits or more than 24 significant ones.
std::optional<std::string_view> significant(std::string_view digits) {
    // The view is narrowed in place, so the result points into the caller's text and must not
    // outlive it.
    while (!digits.empty() && is_space(digits.front())) {
        digits.remove_prefix(1);
    }
    while (!digits.empty() && is_space(digits.back())) {
        digits.remove_suffix(1);
    }
    if (!common::only_ascii_digits(digits)) {
        return std::nullopt;
    }
    // Leading zeros go before the length test and so do not count towards the limit: "007" becomes
    // "7" and "000" becomes "".
    while (!digits.empty() && digits.front() == '0') {
        digits.remove_prefix(1);
    }
    if (digits.size() > MAX_DIGITS) {
        return std::nullopt;
    }
    return digits;
}

// The value of group g (1 = units) of significant digits.
unsigned group_value(std::string_view digits, size_t g) {
    // For "1234567", group 1 covers positions 4 to 6 (567) and group 3 has stop 1 and start 0 (1).
    // A group beyond the digits gets stop 0 and the value 0. g must be at least 1, since g - 1 is
    // unsigned.
    const size_t stop = digits.size() >= 3 * (g - 1) ? digits.size() - 3 * (g - 1) : 0;
    const size_t start = stop >= 3 ? stop - 3 : 0;
    unsigned v = 0;
    for (size_t i = start; i < stop; ++i) {
        v = v * 10 + static_cast<unsigned>(digits[i] - '0');
    }
    return v;
}

// Rounds up: 7 digits make 3 groups. The 24 digits of MAX_DIGITS make 8, the last index of LARGE,
// so a higher limit needs more words in that table.
size_t group_count(std::string_view digits) {
    return (digits.size() + 2) / 3;
}

// The flag is cleared by the first group that is written, so skipped zero groups leave no stray
// blanks.
void separate(std::string & out, bool & first) {
    if (!first) {
        out += ' ';
    }
    first = false;
}

}  // namespace

bool has_ordinal_groups(std::string_view digits) {
    // Starts at group 2, so numbers below 1000 pass without a test. "1000" passes with the value
    // 1, "2000" fails with the value 2.
    for (size_t g = 2; g <= group_count(digits); ++g) {
        const unsigned v = group_value(digits, g);
        if (v >= 2 && v <= 99) {
            return false;
        }
    }
    return true;
}

// `common` changes a final one and nothing else: 21 gives "tjugoen" instead of "tjugoett", while
// 11 stays "elva". n must be below 100, or TENS is read past its end.
void under_hundred(std::string & out, unsigned n, bool common) {
    if (n < 20) {
        out += n == 1 && common ? "en" : UNITS[n];
        return;
    }
    out += TENS[n / 10];
    if (n % 10 != 0) {
        out += n % 10 == 1 && common ? "en" : UNITS[n % 10];
    }
}

void under_thousand(std::string & out, unsigned n, bool common) {
    // h may reach 19, which lets 1500 be read as "femtonhundra". From 2000 on it would index past
    // UNITS.
    const unsigned h = n / 100;
    if (h > 1) {
        out += UNITS[h];
    }
    if (h > 0) {
        out += "hundra";
    }
    if (n % 100 != 0) {
        under_hundred(out, n % 100, common);
    }
}

namespace {

// A million-level group: the unit word alone for one, else the number and the plural.
void append_large(std::string & out, unsigned v, size_t g, bool en_million) {
    // With v 1 and g 3 this gives "miljon", or "en miljon" when en_million is set; with v 2 it
    // gives "två miljoner". Callers skip v 0, for which the plural would stand without a number.
    if (v == 1) {
        if (en_million) {
            out += "en ";
        }
        out += LARGE[g];
        return;
    }
    under_thousand(out, v, false);
    out += ' ';
    out += LARGE[g];
    out += "er";
}

// The thousands group: no multiplier for one.
void append_thousands(std::string & out, unsigned v, std::string_view word) {
    if (v != 1) {
        under_thousand(out, v, false);
    }
    out += word;
}

}  // namespace

bool cardinal_into(std::string & out, std::string_view digits, bool common, bool en_million) {
    const std::optional<std::string_view> sig = significant(digits);
    if (!sig) {
        return false;
    }
    // Zero has no nonzero group, so the loop below would write nothing for it.
    if (sig->empty()) {
        out += "noll";
        return true;
    }
    bool first = true;
    // g is unsigned, and the loop ends when it reaches 0. "1002003" gives "miljon", "tvåtusen" and
    // "tre", joined by blanks.
    for (size_t g = group_count(*sig); g >= 1; --g) {
        const unsigned v = group_value(*sig, g);
        if (v == 0) {
            continue;
        }
        separate(out, first);
        if (g >= 3) {
            append_large(out, v, g, en_million);
        } else if (g == 2) {
            append_thousands(out, v, "tusen");
        } else {
            // The gender reaches the units group alone; the multipliers of larger groups keep
            // "ett".
            under_thousand(out, v, common);
        }
    }
    return true;
}

std::optional<std::string> cardinal(std::string_view digits) {
    std::string out;
    if (!cardinal_into(out, digits, false, false)) {
        return std::nullopt;
    }
    return out;
}

std::optional<std::string> ordinal(std::string_view digits) {
    const std::optional<std::string_view> sig = significant(digits);
    if (!sig) {
        return std::nullopt;
    }
    if (sig->empty()) {
        return std::string(ORDINAL_UNITS[0]);
    }
    if (!has_ordinal_groups(*sig)) {
        return std::nullopt;
    }
    const size_t groups = group_count(*sig);
    size_t lowest = 1;
    // Finds the group that takes the ordinal ending; higher groups stay cardinal. It stops in time
    // because significant left a nonzero first digit, so the top group is not zero.
    while (group_value(*sig, lowest) == 0) {
        ++lowest;
    }
    std::string out;
    bool first = true;
    for (size_t g = groups; g >= lowest; --g) {
        const unsigned v = group_value(*sig, g);
        if (v == 0) {
            continue;
        }
        separate(out, first);
        if (g >= 3) {
            if (g == lowest) {
                if (v != 1) {
                    under_thousand(out, v, false);
                    out += ' ';
                }
                std::string_view w = LARGE[g];
                if (w.back() == 'd') {
                    w.remove_suffix(1);
                }
                out += w;
                out += "te";
            } else {
                append_large(out, v, g, false);
            }
        } else if (g == 2) {
            // 1000 ends here as "tusende", while 1001 is "tusen första".
            append_thousands(out, v, g == lowest ? "tusende" : "tusen");
        } else if (v >= 100 && v % 100 == 0) {
            if (v / 100 > 1) {
                out += UNITS[v / 100];
            }
            out += "hundrade";
        } else {
            if (v >= 100) {
                if (v / 100 > 1) {
                    out += UNITS[v / 100];
                }
                out += "hundra";
            }
            // r is at least 1 here, because zero groups and full hundreds were handled above;
            // "nollte" cannot slip in. 121 gives "hundra", "tjugo" and "första" as one word.
            const unsigned r = v % 100;
            if (r < 20) {
                out += ORDINAL_UNITS[r];
            } else if (r % 10 == 0) {
                out += ORDINAL_TENS[r / 10];
            } else {
                out += TENS[r / 10];
                out += ORDINAL_UNITS[r % 10];
            }
        }
    }
    return out;
}

std::string spell_digits(std::string_view digits) {
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0) {
            out += ' ';
        }
        if (common::is_ascii_digit(static_cast<unsigned char>(digits[i]))) {
            out += UNITS[static_cast<size_t>(digits[i] - '0')];
        }
    }
    return out;
}

Roman roman_to_int(std::string_view text) {
    Roman result;
    unsigned largest = 0;
    // Reads from right to left and subtracts a letter smaller than the largest seen so far. XIV
    // goes 5, then 4, then 14. The sum alone accepts malformed numerals such as IIX (8), which the
    // comparison at the end turns down.
    for (size_t i = text.size(); i-- > 0;) {
        unsigned v = 0;
        switch (text[i]) {
            case 'I': v = 1; break;
            case 'V': v = 5; break;
            case 'X': v = 10; break;
            case 'L': v = 50; break;
            case 'C': v = 100; break;
            case 'D': v = 500; break;
            case 'M': v = 1000; break;
            default: return {false, result.value};
        }
        if (v < largest) {
            result.value -= v;
        } else {
            result.value += v;
            largest = v;
        }
    }
    // `valid` is still false here, so callers must test it before using `value`.
    if (text.empty() || result.value < 1 || result.value > 2499) {
        return result;
    }
    static constexpr std::array<std::pair<unsigned, std::string_view>, 13> PAIRS = {{
        {1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
        {40, "XL"}, {10, "X"}, {9, "IX"}, {5, "V"}, {4, "IV"}, {1, "I"},
    }};
    // Rebuilds the one accepted spelling greedily. The pairs must stay in falling order with the
    // subtractive forms among them: 1994 becomes M, CM, XC, IV.
    std::string canonical;
    unsigned rest = result.value;
    for (const auto & pair : PAIRS) {
        while (rest >= pair.first) {
            canonical += pair.second;
            rest -= pair.first;
        }
    }
    result.valid = canonical == text;
    return result;
}

std::string pluralize_fraction_denominator(std::string_view word) {
    // The irregular form comes first; "tredjedel" becomes "tredjedelar", and a word without that
    // ending is returned as it is.
    if (word == "halv") {
        return "halva";
    }
    if (word.size() >= 3 && common::ends_with(word, "del")) {
        return std::string(word) + "ar";
    }
    return std::string(word);
}

}  // namespace talvex_textnorm::lang::sv::number
