/*
 * Turns strings of ASCII digits into Dutch number words, either as one plain string or as a list
 * of readings with costs. The plain side is built from writers that append to a caller's string,
 * each handing smaller groups to the next, and raw joins their output with the scale words. The
 * paths functions split a number the same way but return several wordings, adding up the costs of
 * the groups. weights::number works out those same costs from the value alone, in the order
 * paths::number lists its readings, so a change to one has to be matched in the other.
 */
#include "cardinal.h"

#include "../common.h"

#include "../../fatal.h"

namespace talvex_textnorm::lang::nl {

const std::array<std::string_view, 10> DIGIT_WORDS = {"nul",  "een", "twee",  "drie", "vier",
                                                      "vijf", "zes", "zeven", "acht", "negen"};

namespace {

constexpr std::array<std::string_view, 10> TEEN_WORDS = {"tien",     "elf",     "twaalf",    "dertien",  "veertien",
                                                         "vijftien", "zestien", "zeventien", "achttien", "negentien"};
// Slots 0 and 1 stay empty because numbers below 20 take their words from the other tables.
constexpr std::array<std::string_view, 10> TENS_WORDS = {"",        "",       "twintig",  "dertig",  "veertig",
                                                         "vijftig", "zestig", "zeventig", "tachtig", "negentig"};
// The unit with the joining "en" already attached.
constexpr std::array<std::string_view, 10> UNIT_AND_WORDS = {
    "", "eenen", "twee\xC3\xABn", "drie\xC3\xABn", "vieren", "vijfen", "zesen", "zevenen", "achten", "negenen"};

// The gap between wordings of the same number. Even two steps stay far below the 0.01 that
// weights::small adds, so they order variants without outweighing it.
constexpr double STEP = 0.00001;

// Takes 0 to 99. Zero is written as "nul", so callers test for an empty remainder first, or 100
// would end in "nul".
void append_under_hundred(unsigned n, std::string & out) {
    if (n < 10) {
        out += DIGIT_WORDS[n];
    } else if (n < 20) {
        out += TEEN_WORDS[n - 10];
    } else if (n % 10 == 0) {
        out += TENS_WORDS[n / 10];
    } else {
        // Dutch puts the unit before the ten: 21 is "een" + "en" + "twintig", "eenentwintig".
        out += UNIT_AND_WORDS[n % 10];
        out += TENS_WORDS[n / 10];
    }
}

void append_under_million(unsigned n, std::string & out) {
    if (n < 1000) {
        cardinal::write_small(n, out);
        return;
    }
    const unsigned rest = n % 1000;
    // From 1000 to 1999 there is no leading "een" and no blank: 1234 is
    // "duizendtweehonderdvierendertig", while 2300 is "tweeduizend driehonderd".
    if (n < 2000) {
        out += "duizend";
        if (rest != 0) {
            cardinal::write_small(rest, out);
        }
        return;
    }
    cardinal::write_small(n / 1000, out);
    out += "duizend";
    if (rest != 0) {
        out += ' ';
        cardinal::write_small(rest, out);
    }
}

}  // namespace

// Reads digit by digit with blanks between, so leading zeros are kept: "05" is "nul vijf". Each
// character must be an ASCII digit, since it indexes the table directly.
std::string digit_words(std::string_view digits) {
    std::string out;
    for (const char c : digits) {
        if (!out.empty()) {
            out += ' ';
        }
        out += DIGIT_WORDS[static_cast<size_t>(c - '0')];
    }
    return out;
}

// Checks neither the characters nor overflow. Callers here pass at most 12 digits, well inside 64
// bits.
uint64_t digits_value(std::string_view digits) {
    uint64_t v = 0;
    for (const char c : digits) {
        v = v * 10 + static_cast<uint64_t>(c - '0');
    }
    return v;
}

namespace cardinal {

std::string under_hundred(unsigned n) {
    std::string out;
    append_under_hundred(n, out);
    return out;
}

std::string under_thousand(unsigned n) {
    std::string out;
    write_small(n, out);
    return out;
}

std::string under_million(unsigned n) {
    std::string out;
    append_under_million(n, out);
    return out;
}

// Takes 0 to 999, as the hundreds digit indexes DIGIT_WORDS. 100 to 199 start with a bare
// "honderd": 105 is "honderdvijf", 205 "tweehonderdvijf".
void write_small(unsigned n, std::string & out) {
    if (n < 100) {
        append_under_hundred(n, out);
        return;
    }
    if (n >= 200) {
        out += DIGIT_WORDS[n / 100];
    }
    out += "honderd";
    if (n % 100 != 0) {
        append_under_hundred(n % 100, out);
    }
}

// One fixed wording for up to 12 digits; leading zeros are refused, though "0" itself gives "nul".
// The length limit keeps the count of "miljard" within the 999 that write_small can take.
std::optional<std::string> raw(std::string_view digits) {
    if (digits.size() > 12 || !common::only_ascii_digits(digits) || (digits[0] == '0' && digits.size() > 1)) {
        return std::nullopt;
    }
    uint64_t n = digits_value(digits);
    std::string out;
    if (n < 1000000) {
        append_under_million(static_cast<unsigned>(n), out);
        return out;
    }
    // Writes one scale's group and leaves the remainder in n, so the larger scale has to be called
    // first. 2000001 skips "miljard", writes "twee miljoen" and leaves 1.
    const auto part = [&](uint64_t scale, std::string_view word) {
        if (n < scale) {
            return;
        }
        if (!out.empty()) {
            out += ' ';
        }
        write_small(static_cast<unsigned>(n / scale), out);
        out += ' ';
        out += word;
        n %= scale;
    };
    part(1000000000, "miljard");
    part(1000000, "miljoen");
    if (n != 0) {
        out += ' ';
        append_under_million(static_cast<unsigned>(n), out);
    }
    return out;
}

namespace paths {

// Readings for one group of at most max_len digits. With max_len 3 it ends at the branch for 999
// and below, which is what stops the recursion from the thousands code.
Readings small(std::string_view digits, unsigned max_len) {
    if (digits == "0") {
        return {{"nul", 0.0}};
    }
    if (digits.size() > max_len || !common::only_ascii_digits(digits) || digits[0] == '0') {
        return {};
    }
    const uint64_t n = digits_value(digits);
    if (n <= 999) {
        return {{under_thousand(static_cast<unsigned>(n)), weights::small(n)}};
    }
    if (max_len < 4 || n > 999999) {
        return {};
    }
    Readings out;
    const unsigned rest = static_cast<unsigned>(n % 1000);
    // Going through the number drops leading zeros, which the check above would reject: the rest
    // of 2005 is passed on as "5", not "005".
    const std::string rest_text = std::to_string(rest);
    // Counting in hundreds: 1234 is "twaalfhonderdvierendertig". The range starts at 1100 because
    // 10 hundreds is simply "duizend".
    if (digits.size() == 4 && n >= 1100 && n <= 1999) {
        std::string w(TEEN_WORDS[n / 100 - 10]);
        w += "honderd";
        if (n % 100 != 0) {
            append_under_hundred(static_cast<unsigned>(n % 100), w);
        }
        out.push_back({std::move(w), 0.0});
    }
    if (n <= 1999) {
        if (rest == 0) {
            out.push_back({"duizend", 0.0});
        } else {
            // Above 99 the hundreds form already holds cost 0, so the "duizend" forms move up a
            // step. For 1234 the glued form costs one STEP and the spaced one two; for 1005 they
            // cost none and one.
            const double v = rest > 99 ? STEP : 0.0;
            for (const Reading & r : small(rest_text, 3)) {
                out.push_back({"duizend" + r.text, r.cost + v});
                out.push_back({"duizend " + r.text, r.cost + v + STEP});
            }
        }
    }
    // Also runs for 1000 to 1999, where it adds the "eenduizend" wording at one extra STEP.
    for (const Reading & t : small(std::to_string(n / 1000), 3)) {
        const double h = n < 2000 ? t.cost + STEP : t.cost;
        if (rest == 0) {
            out.push_back({t.text + "duizend", h});
            continue;
        }
        for (const Reading & w : small(rest_text, 3)) {
            out.push_back({t.text + "duizend " + w.text, w.cost + h});
        }
    }
    return out;
}

// Splits off the top group and recurses on the rest, pairing each reading of one with each of the
// other. A group that small refuses yields no readings, which empties the whole result.
Readings number(std::string_view digits) {
    if (digits.size() < 7) {
        return small(digits, 6);
    }
    if (digits.size() > 12) {
        return {};
    }
    const size_t low_len = digits.size() <= 9 ? 6 : 9;
    const std::string_view scale = digits.size() <= 9 ? "miljoen" : "miljard";
    const std::string_view high = digits.substr(0, digits.size() - low_len);
    std::string_view low = digits.substr(digits.size() - low_len);
    // 1000005 leaves "000005", which must become "5" to be read at all; nothing left means a round
    // number, and the scale word ends it.
    while (!low.empty() && low[0] == '0') {
        low.remove_prefix(1);
    }
    Readings out;
    for (const Reading & h : small(high, 3)) {
        const std::string head = h.text + " " + std::string(scale);
        if (low.empty()) {
            out.push_back({head, h.cost});
            continue;
        }
        for (const Reading & l : number(low)) {
            out.push_back({head + " " + l.text, h.cost + l.cost});
        }
    }
    return out;
}

// Covers 13 to 18 digits. The part above the last 12 has at most six digits, split into "biljard"
// and "biljoen", and is worded in one way without a cost; the variants come from the lower part
// alone.
Readings above_billions(std::string_view digits) {
    if (digits.size() < 13 || digits.size() > 18 || !common::only_ascii_digits(digits) || digits[0] == '0') {
        return {};
    }
    const uint64_t high = digits_value(digits.substr(0, digits.size() - 12));
    std::string head;
    if (high >= 1000) {
        write_small(static_cast<unsigned>(high / 1000), head);
        head += " biljard";
    }
    if (high % 1000 != 0) {
        if (!head.empty()) {
            head += ' ';
        }
        write_small(static_cast<unsigned>(high % 1000), head);
        head += " biljoen";
    }
    std::string_view low = digits.substr(digits.size() - 12);
    while (!low.empty() && low[0] == '0') {
        low.remove_prefix(1);
    }
    if (low.empty()) {
        return {{head, 0.0}};
    }
    Readings out;
    for (const Reading & l : number(low)) {
        out.push_back({head + " " + l.text, l.cost});
    }
    return out;
}

}  // namespace paths

namespace weights {

// Only 101 to 109 carry a cost, the numbers with a single unit straight after "honderd".
double small(uint64_t n) {
    return n >= 101 && n <= 109 ? 0.01 : 0.0;
}

// The storage has a fixed size, and running past it is fatal rather than dropping a cost, which
// would break the match with the readings.
void Costs::push(double cost) {
    if (count == values.size()) {
        fatal("nl: more than eight cardinal costs");
    }
    values[count++] = cost;
}

// The order of the pushes is the order of the readings. For 1234 they are the hundreds form, glued
// "duizend", spaced "duizend" and "eenduizend": 0, STEP, two STEPs, STEP.
Costs number(uint64_t n) {
    Costs out;
    if (n <= 999) {
        out.push(weights::small(n));
    } else if (n <= 1099) {
        out.push(0.0);
        out.push(STEP);
        // A round 1000 has just "duizend" and "eenduizend"; 1001 to 1099 add the spaced form.
        if (n != 1000) {
            out.push(STEP);
        }
    } else if (n <= 1999) {
        const double p = weights::small(n % 1000);
        out.push(0.0);
        out.push(p + STEP);
        out.push(p + STEP + STEP);
        out.push(p + STEP);
    } else if (n <= 999999) {
        const double high = weights::small(n / 1000);
        out.push(n % 1000 == 0 ? high : weights::small(n % 1000) + high);
    } else {
        const uint64_t divisor = n < 1000000000 ? 1000000 : 1000000000;
        const double f = weights::small(n / divisor);
        if (n % divisor == 0) {
            out.push(f);
        } else {
            // The top group has a single reading, so its cost is added to each cost of the
            // remainder and the count does not grow with the scale.
            for (const double c : number(n % divisor)) {
                out.push(f + c);
            }
        }
    }
    return out;
}

}  // namespace weights
}  // namespace cardinal
}  // namespace talvex_textnorm::lang::nl
