/*
 * Turns digit strings into Bokmål number words from constant tables, with no other state. A
 * cardinal is first read to a value by parse_cardinal, then cut into groups of three digits whose
 * words under_thousand appends to one growing string, largest group first. The variants are made
 * from the finished words of the plain cardinal, so a change in those words must be matched there.
 * Ordinals read their digits on their own and take no group marks. Text that does not fit gives
 * nullopt or an empty list.
 */
#include "number.h"

#include "pieces.h"

#include "../common.h"

#include <array>

namespace talvex_textnorm::lang::nb::number {

namespace {

constexpr std::array<std::string_view, 20> UNITS = {
    "null", "en",     "to",   "tre",     "fire",    "fem",    "seks",    "sju",    "åtte",  "ni",
    "ti",   "elleve", "tolv", "tretten", "fjorten", "femten", "seksten", "sytten", "atten", "nitten"};

// Indexed by the tens digit. The two empty entries only hold the places of 0 and 1, since numbers
// below 20 come from UNITS or ORDINALS.
constexpr std::array<std::string_view, 10> TENS = {"",      "",       "tjue",  "tretti", "førti",
                                                   "femti", "seksti", "sytti", "åtti",   "nitti"};

constexpr std::array<std::string_view, 20> ORDINALS = {"nullte",   "første",    "andre",    "tredje",    "fjerde",
                                                       "femte",    "sjette",    "sjuende",  "åttende",   "niende",
                                                       "tiende",   "ellevte",   "tolvte",   "trettende", "fjortende",
                                                       "femtende", "sekstende", "syttende", "attende",   "nittende"};

// The words after which a group begins anew in a cardinal's words.
constexpr std::array<std::string_view, 9> GROUP_ENDS = {"tusen",     "million",   "billion",    "milliard",  "billiard",
                                                        "millioner", "billioner", "milliarder", "billiarder"};

// A group above the thousands: "en million", "én milliard" after a larger group, or
// "to millioner".
void scale_group(std::string & out, uint64_t n, std::string_view one, std::string_view many, bool neuter) {
    if (!out.empty()) {
        out += ' ';
    }
    if (n == 1) {
        // The blank added above makes `out` non-empty after a larger group, so this tells the
        // first group from a later one: 1 001 000 000 is "en milliard én million".
        out += out.empty() ? "en " : "én ";
        out += one;
        return;
    }
    under_thousand(out, static_cast<uint16_t>(n), neuter);
    out += ' ';
    out += many;
}

}  // namespace

std::optional<uint64_t> parse_cardinal(std::string_view text) {
    if (text.empty() || !common::is_ascii_digit(static_cast<unsigned char>(text[0]))) {
        return std::nullopt;
    }
    uint64_t value = static_cast<uint64_t>(text[0] - '0');
    size_t count = 1;
    bool grouped = false;
    size_t i = 1;
    while (i < text.size()) {
        const char c = text[i];
        if (c == ' ' || c == '.') {
            grouped = true;
            if (i + 3 >= text.size()) {
                return std::nullopt;
            }
            for (size_t k = i + 1; k <= i + 3; ++k) {
                if (!common::is_ascii_digit(static_cast<unsigned char>(text[k]))) {
                    return std::nullopt;
                }
            }
            // A fourth digit in a row breaks the grouping: «1 0000» is refused. Blank and full
            // stop may be mixed, as in «1 000.000».
            if (i + 4 < text.size() && text[i + 4] != ' ' && text[i + 4] != '.') {
                return std::nullopt;
            }
            // Steps over the mark alone; the three digits checked above still pass through the
            // loop, which counts them and adds them to the value.
            ++i;
            continue;
        }
        if (!common::is_ascii_digit(static_cast<unsigned char>(c))) {
            return std::nullopt;
        }
        // Grouped digits read up to the billiards; a longer bare string is a code.
        if (++count > (grouped ? 18 : 15) || text[0] == '0') {
            return std::nullopt;
        }
        // Cannot overflow: at most 18 digits get here, and 64 bits hold any number of 19.
        value = value * 10 + static_cast<uint64_t>(c - '0');
        ++i;
    }
    return value;
}

// Appends without a blank before it and writes 0 as "null", so cardinal skips its empty groups
// before calling. 345 gives "tre hundre og ", then 45 is left for "førtifem".
void under_thousand(std::string & out, uint16_t n, bool neuter) {
    if (n >= 100) {
        if (n >= 200) {
            out += UNITS[n / 100];
            out += ' ';
        }
        out += "hundre";
        if (n % 100 == 0) {
            return;
        }
        out += " og ";
        n %= 100;
    }
    if (n >= 20) {
        out += TENS[n / 10];
        if (n % 10 == 0) {
            return;
        }
        out += (n % 10 == 1 && neuter) ? "ett" : UNITS[n % 10];
        return;
    }
    out += (n == 1 && neuter) ? "ett" : UNITS[n];
}

std::optional<std::string> cardinal(std::string_view text, bool neuter) {
    const std::optional<uint64_t> parsed = parse_cardinal(text);
    if (!parsed) {
        return std::nullopt;
    }
    const uint64_t value = *parsed;
    if (value == 0) {
        return std::string("null");
    }
    // Groups of three digits, from 10^15 down to the ones. The 18-digit limit of parse_cardinal
    // keeps q at 999 or less, so the casts to uint16_t lose nothing.
    const uint64_t q = value / 1000000000000000ULL;
    const uint64_t b = value % 1000000000000000ULL / 1000000000000ULL;
    const uint64_t g = value % 1000000000000ULL / 1000000000ULL;
    const uint64_t m = value % 1000000000ULL / 1000000ULL;
    const uint64_t t = value % 1000000ULL / 1000ULL;
    const uint64_t r = value % 1000ULL;
    std::string out;
    if (q > 0) {
        scale_group(out, q, "billiard", "billiarder", neuter);
    }
    if (b > 0) {
        scale_group(out, b, "billion", "billioner", neuter);
    }
    if (g > 0) {
        scale_group(out, g, "milliard", "milliarder", neuter);
    }
    if (m > 0) {
        scale_group(out, m, "million", "millioner", neuter);
    }
    if (t > 0) {
        if (!out.empty()) {
            out += ' ';
        }
        if (t == 1) {
            // A thousand at the head is plain "tusen", but after a larger group it is counted:
            // 1500 begins "tusen", 1 001 000 is "en million ett tusen".
            out += value < 1000000 ? "tusen" : "ett tusen";
        } else {
            under_thousand(out, static_cast<uint16_t>(t), neuter);
            out += " tusen";
        }
    }
    if (value < 1000) {
        under_thousand(out, static_cast<uint16_t>(r), neuter);
    } else if (r > 0) {
        // "og" joins only a rest below 100: 2024 is "to tusen og tjuefire", 1500 "tusen fem
        // hundre".
        out += r < 100 ? " og " : " ";
        under_thousand(out, static_cast<uint16_t>(r), neuter);
    }
    return out;
}

Readings cardinal_variants(std::string_view text) {
    const std::optional<std::string> plain = cardinal(text, false);
    if (!plain) {
        return {};
    }
    if (plain->find("hundre") == std::string::npos && plain->find("tusen") == std::string::npos) {
        return {{*plain, 0.0}};
    }
    const std::vector<std::string_view> words = split(*plain, ' ');
    struct Partial {
        std::vector<std::string_view> words;
        double weight = 0.0;
    };
    struct Alternative {
        std::string_view text;
        double weight;
        size_t consumed;
    };
    // One empty start, which each word multiplies by its alternatives. 1100 ends with four: "tusen
    // hundre" at 0, "tusen ett hundre" and "ett tusen hundre" at 0.1, "ett tusen ett hundre" at
    // 0.2.
    std::vector<Partial> partials(1);
    size_t i = 0;
    while (i < words.size()) {
        // At a boundary no count stands before "hundre", so "ett" may be put there; in "to hundre"
        // it may not.
        const bool after_boundary = i == 0 || common::contains(GROUP_ENDS, words[i - 1]);
        std::vector<Alternative> alternatives = {{words[i], 0.0, 1}};
        if (words[i] == "hundre" && after_boundary) {
            alternatives.push_back({"ett hundre", 0.1, 1});
        }
        if (words[i] == "tusen" && i == 0) {
            alternatives.push_back({"ett tusen", 0.1, 1});
        }
        // Here the plain words already hold the "ett", so the variant drops it. Both alternatives
        // take up two words, and the step at the end of the loop relies on all alternatives
        // consuming the same count.
        if (words[i] == "ett" && after_boundary && i + 1 < words.size() && words[i + 1] == "tusen") {
            alternatives = {{"ett tusen", 0.0, 2}, {"tusen", 0.1, 2}};
        }
        std::vector<Partial> next;
        next.reserve(partials.size() * alternatives.size());
        for (const Partial & p : partials) {
            for (const Alternative & a : alternatives) {
                Partial extended = p;
                extended.words.push_back(a.text);
                extended.weight += a.weight;
                next.push_back(std::move(extended));
            }
        }
        partials = std::move(next);
        i += alternatives.front().consumed;
    }
    Readings out;
    out.reserve(partials.size());
    for (const Partial & p : partials) {
        std::string joined;
        for (const std::string_view w : p.words) {
            if (!joined.empty()) {
                joined += ' ';
            }
            joined += w;
        }
        out.push_back({std::move(joined), p.weight});
    }
    return out;
}

std::optional<std::string> ordinal(std::string_view text) {
    if (text.empty() || !common::all_ascii_digits(text) || (text.size() > 1 && text[0] == '0') || text.size() > 10) {
        return std::nullopt;
    }
    uint64_t value = 0;
    for (const char c : text) {
        value = value * 10 + static_cast<uint64_t>(c - '0');
    }
    if (value > 0xFFFFFFFFULL) {
        return std::nullopt;
    }
    if (value < 20) {
        return std::string(ORDINALS[value]);
    }
    if (value < 100) {
        std::string out(TENS[value / 10]);
        if (value % 10 != 0) {
            out += ORDINALS[value % 10];
        } else {
            // "tjue" and "ende" make "tjuende".
            if (out.back() == 'e') {
                out.pop_back();
            }
            out += "ende";
        }
        return out;
    }
    if (value == 100) {
        return std::string("hundrede");
    }
    if (value == 1000) {
        return std::string("tusende");
    }
    if (value == 1000000) {
        return std::string("millionte");
    }
    // The rest is 1 to 99 with no leading zero, which ordinal accepts, so the result is
    // dereferenced untested: 234 is "to hundre og trettifjerde".
    if (value < 1000 && value % 100 != 0) {
        std::string out;
        if (value >= 200) {
            out += UNITS[value / 100];
            out += ' ';
        }
        out += "hundre og ";
        const std::optional<std::string> rest = ordinal(std::to_string(value % 100));
        out += *rest;
        return out;
    }
    return std::nullopt;
}

}  // namespace talvex_textnorm::lang::nb::number
