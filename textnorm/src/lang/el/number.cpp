/*
 * Spells numbers as Greek words and re-inflects finished words to a gender. The digit-string
 * functions check their input first and answer nullopt for anything they refuse; the ones that
 * build words then return an empty but engaged string when writing_tags() is false, so a caller
 * can still tell acceptance from refusal. Cardinals come out neuter, apart from the feminine
 * counts before χιλιάδες, and agree and feminine_fraction later rewrite that neuter text word by
 * word. The rewriting depends on exact spellings, so the word tables and the agreement tables must
 * change together.
 */
#include "number.h"

#include "../common.h"
#include "write_tags.h"

#include <array>
#include <vector>

namespace talvex_textnorm::lang::el::number {

namespace {

constexpr std::array<std::string_view, 10> UNITS = {"μηδέν", "ένα", "δύο",  "τρία", "τέσσερα",
                                                    "πέντε", "έξι", "επτά", "οκτώ", "εννέα"};
constexpr std::array<std::string_view, 10> TEENS = {"δέκα",      "έντεκα",  "δώδεκα",   "δεκατρία", "δεκατέσσερα",
                                                    "δεκαπέντε", "δεκαέξι", "δεκαεπτά", "δεκαοκτώ", "δεκαεννέα"};
// Entries 0 and 1 stay empty because under_1000 takes 10 to 19 from TEENS and reads this table
// only from 20 up.
constexpr std::array<std::string_view, 10> TENS = {"",        "",       "είκοσι",    "τριάντα", "σαράντα",
                                                   "πενήντα", "εξήντα", "εβδομήντα", "ογδόντα", "ενενήντα"};
constexpr std::array<std::string_view, 10> HUNDREDS = {"",           "εκατό",      "διακόσια", "τριακόσια",
                                                       "τετρακόσια", "πεντακόσια", "εξακόσια", "επτακόσια",
                                                       "οκτακόσια",  "εννιακόσια"};
// Entry 1 is never read: under_1000 switches to this table from 200 up, since εκατό has no gender.
constexpr std::array<std::string_view, 10> HUNDREDS_FEMININE = {
    "",          "",           "διακόσιες",  "τριακόσιες", "τετρακόσιες", "πεντακόσιες",
    "εξακόσιες", "επτακόσιες", "οκτακόσιες", "εννιακόσιες"};

// Indexed by the number itself, 1 to 12, without the ending, which ordinal appends.
constexpr std::array<std::string_view, 13> ORDINAL_STEMS = {
    "", "πρώτ", "δεύτερ", "τρίτ", "τέταρτ", "πέμπτ", "έκτ", "έβδομ", "όγδο", "ένατ", "δέκατ", "ενδέκατ", "δωδέκατ"};
constexpr std::array<std::string_view, 11> ORDINAL_TENS = {
    "",        "",           "εικοστ",    "τριακοστ",  "τεσσαρακοστ", "πεντηκοστ",
    "εξηκοστ", "εβδομηκοστ", "ογδοηκοστ", "ενενηκοστ", "εκατοστ"};

// One inflectional ending in two spellings: plain after stems that carry their own accent
// (πρώτ-ος), accented after stems that have none (εικοστ-ός). Callers of ordinal name an ending by
// its plain form.
struct Ending {
    std::string_view plain;
    std::string_view accented;
};
constexpr std::array<Ending, 10> ENDINGS = {{{"ος", "ός"},
                                             {"η", "ή"},
                                             {"ο", "ό"},
                                             {"α", "ά"},
                                             {"ου", "ού"},
                                             {"ης", "ής"},
                                             {"οι", "οί"},
                                             {"ες", "ές"},
                                             {"ων", "ών"},
                                             {"ους", "ούς"}}};

// A word in its three genders. The neuter is the lookup key and must match what the cardinal
// functions write.
struct Agreement {
    std::string_view neuter;
    std::string_view masculine;
    std::string_view feminine;
};
constexpr std::array<Agreement, 14> AGREEMENT = {{
    {"ένα", "ένας", "μία"},
    {"τρία", "τρεις", "τρεις"},
    {"τέσσερα", "τέσσερις", "τέσσερις"},
    {"δεκατρία", "δεκατρείς", "δεκατρείς"},
    {"δεκατέσσερα", "δεκατέσσερις", "δεκατέσσερις"},
    {"χίλια", "χίλιοι", "χίλιες"},
    {"διακόσια", "διακόσιοι", "διακόσιες"},
    {"τριακόσια", "τριακόσιοι", "τριακόσιες"},
    {"τετρακόσια", "τετρακόσιοι", "τετρακόσιες"},
    {"πεντακόσια", "πεντακόσιοι", "πεντακόσιες"},
    {"εξακόσια", "εξακόσιοι", "εξακόσιες"},
    {"επτακόσια", "επτακόσιοι", "επτακόσιες"},
    {"οκτακόσια", "οκτακόσιοι", "οκτακόσιες"},
    {"εννιακόσια", "εννιακόσιοι", "εννιακόσιες"},
}};

// Words that end the part of a number whose gender is fixed. χίλια is absent because it inflects
// itself and so belongs in AGREEMENT.
constexpr std::array<std::string_view, 7> AGREEMENT_SCALES = {
    "χιλιάδες", "εκατομμύριο", "εκατομμύρια", "δισεκατομμύριο", "δισεκατομμύρια", "τρισεκατομμύριο", "τρισεκατομμύρια"};

void append_word(std::string & out, std::string_view word) {
    if (!out.empty()) {
        out.push_back(' ');
    }
    out.append(word);
}

// Below one million: feminine thousands, then the neuter rest.
void append_under_million(std::string & out, unsigned n) {
    const unsigned thousands = n / 1000;
    if (thousands == 1) {
        append_word(out, "χίλια");
    } else if (thousands > 1) {
        under_1000(out, thousands, true);
        append_word(out, "χιλιάδες");
    }
    // A zero rest is skipped because under_1000 writes "μηδέν" for 0, which would turn 2000 into
    // "δύο χιλιάδες μηδέν".
    const unsigned rest = n % 1000;
    if (rest != 0) {
        under_1000(out, rest, false);
    }
}

// One group of millions and above: "ένα" and the singular for one, else the neuter group
// and the plural (a thousand trillions and more are counted in trillions).
void append_scale(std::string & out, unsigned group, std::string_view singular, std::string_view plural) {
    if (group == 0) {
        return;
    }
    if (group == 1) {
        append_word(out, "ένα");
        append_word(out, singular);
    } else {
        append_under_million(out, group);
        append_word(out, plural);
    }
}

}  // namespace

// Appends to whatever out already holds, so groups can be chained. Needs n below 1000, as n / 100
// indexes tables of ten entries. The feminine flag serves the count before χιλιάδες: 234 gives
// "διακόσιες τριάντα τέσσερις" instead of "διακόσια τριάντα τέσσερα".
void under_1000(std::string & out, unsigned n, bool feminine) {
    if (n >= 100) {
        // Exactly 100 is "εκατό", but 101 to 199 take "εκατόν" before the next word.
        if (n > 100 && n < 200) {
            append_word(out, "εκατόν");
        } else {
            append_word(out, feminine && n >= 200 ? HUNDREDS_FEMININE[n / 100] : HUNDREDS[n / 100]);
        }
    }
    const unsigned r = n % 100;
    if (r >= 10 && r <= 19) {
        if (feminine && r == 13) {
            append_word(out, "δεκατρείς");
        } else if (feminine && r == 14) {
            append_word(out, "δεκατέσσερις");
        } else {
            append_word(out, TEENS[r - 10]);
        }
        return;
    }
    if (r >= 20) {
        append_word(out, TENS[r / 10]);
    }
    const unsigned u = r % 10;
    // Round numbers such as 40 or 300 are complete here. Only n == 0 goes on with a zero unit, to
    // write "μηδέν".
    if (n != 0 && u == 0) {
        return;
    }
    if (feminine && u == 1) {
        append_word(out, "μία");
    } else if (feminine && u == 3) {
        append_word(out, "τρεις");
    } else if (feminine && u == 4) {
        append_word(out, "τέσσερις");
    } else {
        append_word(out, UNITS[u]);
    }
}

// Stops at 15 digits, which keeps the trillions group at 999 or less.
Words cardinal(std::string_view text) {
    return text.size() > 15 ? std::nullopt : large_cardinal(text);
}

// Takes up to 18 digits, so the value fits in 64 bits and the trillions group stays below one
// million, as append_scale needs. Leading zeros are refused: "0" passes, "07" does not.
Words large_cardinal(std::string_view text) {
    if (text.empty() || text.size() > 18 || !common::all_ascii_digits(text) || (text.size() > 1 && text[0] == '0')) {
        return std::nullopt;
    }
    if (!writing_tags()) {
        return std::string();
    }
    uint64_t v = 0;
    for (char c : text) {
        v = v * 10 + static_cast<uint64_t>(c - '0');
    }
    // The append helpers write nothing for a zero group, so zero needs its own word.
    if (v == 0) {
        return std::string(UNITS[0]);
    }
    std::string out;
    out.reserve(128);
    // Each group is cut out by remainder and then division. 1234567 has one million and the rest
    // 234567: "ένα εκατομμύριο διακόσιες τριάντα τέσσερις χιλιάδες πεντακόσια εξήντα επτά".
    append_scale(out, static_cast<unsigned>(v / 1000000000000), "τρισεκατομμύριο", "τρισεκατομμύρια");
    append_scale(out, static_cast<unsigned>(v % 1000000000000 / 1000000000), "δισεκατομμύριο", "δισεκατομμύρια");
    append_scale(out, static_cast<unsigned>(v % 1000000000 / 1000000), "εκατομμύριο", "εκατομμύρια");
    append_under_million(out, static_cast<unsigned>(v % 1000000));
    return out;
}

// Splits at the first sep only; both sides must be valid cardinals, so "1-2-3" with sep "-" fails
// on its right side "2-3". When tags are not being written the result is the bare joiner, still
// engaged.
Words cardinal_pair(std::string_view text, std::string_view sep, std::string_view joiner) {
    const size_t at = text.find(sep);
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    const Words left = cardinal(text.substr(0, at));
    const Words right = cardinal(text.substr(at + sep.size()));
    if (!left || !right) {
        return std::nullopt;
    }
    return *left + std::string(joiner) + *right;
}

Words digits(std::string_view text) {
    if (!common::all_ascii_digits(text)) {
        return std::nullopt;
    }
    if (!writing_tags()) {
        return std::string();
    }
    std::string out;
    for (char c : text) {
        append_word(out, UNITS[static_cast<size_t>(c - '0')]);
    }
    return out;
}

// Accepts 1 to 100 with any ending in ENDINGS, and 1000 only with η, ο or ος; all else is nullopt.
// Both parts of a compound inflect: 13 with "ος" is "δέκατος τρίτος", 21 is "εικοστός πρώτος".
Words ordinal(uint64_t n, std::string_view ending) {
    const Ending * found = nullptr;
    for (const Ending & e : ENDINGS) {
        if (e.plain == ending) {
            found = &e;
        }
    }
    if (found == nullptr) {
        return std::nullopt;
    }
    const bool thousandth = n == 1000 && (ending == "η" || ending == "ο" || ending == "ος");
    if ((n < 1 || n > 100) && !thousandth) {
        return std::nullopt;
    }
    if (!writing_tags()) {
        return std::string();
    }
    std::string out;
    if (thousandth) {
        out.append("χιλιοστ").append(found->accented);
    } else if (n <= 12) {
        out.append(ORDINAL_STEMS[n]).append(found->plain);
    } else if (n <= 19) {
        out.append("δέκατ").append(found->plain).append(" ").append(ORDINAL_STEMS[n - 10]).append(found->plain);
    } else {
        out.append(ORDINAL_TENS[n / 10]).append(found->accented);
        if (n % 10 != 0) {
            out.append(" ").append(ORDINAL_STEMS[n % 10]).append(found->plain);
        }
    }
    return out;
}

// Changes only the words after the last scale word, as the counts before it agree with the scale
// and not with the noun. Masculine "δύο χιλιάδες τρία" becomes "δύο χιλιάδες τρεις". Words not in
// AGREEMENT pass through unchanged.
std::string agree(std::string_view words, bool masculine) {
    if (!writing_tags()) {
        return std::string();
    }
    std::vector<std::string_view> pieces;
    for (size_t at = 0;;) {
        const size_t blank = words.find(' ', at);
        pieces.push_back(words.substr(at, blank == std::string_view::npos ? std::string_view::npos : blank - at));
        if (blank == std::string_view::npos) {
            break;
        }
        at = blank + 1;
    }
    // Index of the first piece after the last scale word, or 0 when there is none and the whole
    // number agrees.
    size_t last_scale = 0;
    for (size_t k = 0; k < pieces.size(); ++k) {
        if (common::contains(AGREEMENT_SCALES, pieces[k])) {
            last_scale = k + 1;
        }
    }
    std::string out;
    for (size_t k = 0; k < pieces.size(); ++k) {
        if (k > 0) {
            out.push_back(' ');
        }
        std::string_view piece = pieces[k];
        if (k + 1 > last_scale) {
            for (const Agreement & a : AGREEMENT) {
                if (a.neuter == piece) {
                    piece = masculine ? a.masculine : a.feminine;
                    break;
                }
            }
        }
        out.append(piece);
    }
    return out;
}

std::string feminine_fraction(std::string_view words) {
    static constexpr std::string_view COMMA = " κόμμα ";
    const size_t comma = words.find(COMMA);
    // The writing_tags() test has to come before agree, which would return an empty string and
    // drop the fraction.
    if (comma == std::string_view::npos || !writing_tags()) {
        return std::string(words);
    }
    const size_t fraction = comma + COMMA.size();
    // The whole part keeps its neuter: "τρία κόμμα τέσσερα" becomes "τρία κόμμα τέσσερις".
    return std::string(words.substr(0, fraction)).append(agree(words.substr(fraction), false));
}

}  // namespace talvex_textnorm::lang::el::number
