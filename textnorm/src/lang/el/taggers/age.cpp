/*
 * Takes an age apart from left to right: digits, an optional joint, the stem, and an ending that
 * must use up the rest of the text. The number picks the stressed first part from the tables; stem
 * and ending are added as written.
 */
#include "age.h"

#include "../../common.h"
#include "../write_tags.h"

#include <algorithm>
#include <array>

namespace talvex_textnorm::lang::el::taggers::age {

namespace {

constexpr std::string_view STEM = "χρον";
constexpr std::array<std::string_view, 11> ENDINGS = {"ος", "ου", "ο", "ε", "οι", "ων", "ους", "η", "ης", "ες", "α"};

// The first part of the compound for 2 to 19 and for the round tens, which carries the stress.
constexpr std::array<std::string_view, 20> UNDER_20 = {
    "",     "",       "δί",     "τρί",      "τετρά",     "πεντά",     "εξά",     "επτά",     "οκτά",     "εννιά",
    "δεκά", "εντεκά", "δωδεκά", "δεκατριά", "δεκατετρά", "δεκαπεντά", "δεκαεξά", "δεκαεπτά", "δεκαοκτά", "δεκαεννιά",
};
constexpr std::array<std::string_view, 10> ROUND_TENS = {
    "", "", "εικοσά", "τριαντά", "σαραντά", "πενηντά", "εξηντά", "εβδομηντά", "ογδοντά", "ενενηντά",
};
// The tens before a unit lose their stress to it: εικοσιπεντά-, τριανταενά-.
constexpr std::array<std::string_view, 10> TENS = {
    "", "", "εικοσι", "τριαντα", "σαραντα", "πενηντα", "εξηντα", "εβδομηντα", "ογδοντα", "ενενηντα",
};
constexpr std::array<std::string_view, 10> UNITS = {
    "", "ενά", "δυά", "τριά", "τετρά", "πεντά", "εξά", "επτά", "οκτά", "εννιά",
};

// Needs n from 2 to 99. 30 comes from ROUND_TENS as τριαντά, while 25 joins TENS[2] and UNITS[5]
// into εικοσιπεντά.
std::string first_part(unsigned n) {
    if (n < 20) {
        return std::string(UNDER_20[n]);
    }
    if (n % 10 == 0) {
        return std::string(ROUND_TENS[n / 10]);
    }
    return std::string(TENS[n / 10]) + std::string(UNITS[n % 10]);
}

}  // namespace

number::Words years_old(std::string_view text) {
    size_t digits = 0;
    while (digits < text.size() && common::is_ascii_digit(static_cast<unsigned char>(text[digits]))) {
        ++digits;
    }
    // Two digits at most keep n / 10 within the ten entries of the tables.
    if (digits == 0 || digits > 2 || text[0] == '0') {
        return std::nullopt;
    }
    const unsigned n = digits == 1 ? text[0] - '0' : (text[0] - '0') * 10 + (text[1] - '0');
    std::string_view rest = text.substr(digits);
    // Also written with the stressed vowel of the compound: "25άχρονος".
    for (const std::string_view joint : {"-", "ά", "α"}) {
        // At most one joint is dropped, so "25-χρονος" and "25χρονος" both leave "χρονος".
        if (common::starts_with(rest, joint)) {
            rest.remove_prefix(joint.size());
            break;
        }
    }
    // The entries of UNDER_20 for 0 and 1 are empty, so 1 must be refused here.
    if (n < 2 || !common::starts_with(rest, STEM)) {
        return std::nullopt;
    }
    const std::string_view ending = rest.substr(STEM.size());
    // Compared as a whole: further text after an ending refuses the age.
    if (std::find(ENDINGS.begin(), ENDINGS.end(), ending) == ENDINGS.end()) {
        return std::nullopt;
    }
    return in_phase(first_part(n) + std::string(STEM) + std::string(ending));
}

}  // namespace talvex_textnorm::lang::el::taggers::age
