/*
 * Reads decimal numbers and the amounts built on them: scale words such as milj., percent ranges,
 * abbreviated sums of money, ranges of decimals and dotted versions. decimal_weighted() is the
 * core; decimal_or_cardinal() puts its reading beside that of number(), and the scale and percent
 * parsers combine those lists. Readings carry a penalty, which is passed on from the parts and
 * added up for the two ends of a range. Apart from reading, numeric_suffix_prefix() tells whether
 * a text begins a known ending after a number; its two sets are built on first use and then kept.
 */
#include "decimal.h"

#include "money.h"

#include "readings.h"

#include "../common.h"

#include <array>
#include <unordered_set>

namespace talvex_textnorm::lang::fi {

namespace {

// Pairs what is written with what is spoken; the currency table uses it too, with symbols that may
// also stand in front.
struct Scale {
    std::string_view suffix;
    std::string_view word;
};

// No suffix here is the end of another, so at most one row fits a text. Each word is a partitive
// in -a, and scaled_number_in_case() cuts that letter off to get the stem, so a new row must keep
// to this.
constexpr std::array<Scale, 10> SCALES = {{
    {"miljoonaa", "miljoonaa"},
    {"miljoona", "miljoonaa"},
    {"milj.", "miljoonaa"},
    {"milj", "miljoonaa"},
    {"miljardia", "miljardia"},
    {"miljardi", "miljardia"},
    {"mrd.", "miljardia"},
    {"mrd", "miljardia"},
    {"bilj.", "biljoonaa"},
    {"biljoonaa", "biljoonaa"},
}};

constexpr std::array<Scale, 2> ABBREVIATED_CURRENCIES = {{{"$", "dollaria"}, {"€", "euroa"}}};

// Written right after a currency, with no blank before the slash; rate_prefixes() joins each one
// to each currency key.
constexpr std::array<std::string_view, 10> RATE_SUFFIXES = {"/h",  "/t",  "/kk", "/v",   "/kg",
                                                            "/kilo", "/km", "/m", "/kpl", "/hlö"};

// Words that may follow a number inside one span: months, eras, day halves and time
// zones, scale words, ordinal nouns, the kilogram and the times sign.
constexpr std::array<std::string_view, 104> SUFFIX_WORDS = {
    "tammikuuta", "helmikuuta", "maaliskuuta", "huhtikuuta", "toukokuuta",   "kesäkuuta",   "heinäkuuta", "elokuuta",
    "syyskuuta",  "lokakuuta",  "marraskuuta", "joulukuuta", "tammikuu",     "helmikuu",    "maaliskuu",  "huhtikuu",
    "toukokuu",   "kesäkuu",    "heinäkuu",    "elokuu",     "syyskuu",      "lokakuu",     "marraskuu",  "joulukuu",
    "tammi",      "helmi",      "maalis",      "huhti",      "touko",        "kesä",        "heinä",      "elo",
    "syys",       "loka",       "marras",      "joulu",      "eaa.",         "eaa",         "e.a.a.",     "eKr.",
    "e.Kr.",      "BC",         "B.C.",        "BCE",        "jaa.",         "jaa",         "j.a.a.",     "jKr.",
    "j.Kr.",      "AD",         "A.D.",        "CE",         "AM",           "am",          "A.M.",       "a.m.",
    "PM",         "pm",         "P.M.",        "p.m.",       "ap.",          "ip.",         "UTC",        "GMT",
    "EET",        "EEST",       "CET",         "CEST",       "PST",          "EST",         "milj.",      "milj",
    "miljoonaa",  "miljoona",   "mrd.",        "mrd",        "miljardia",    "miljardi",    "sija",       "sijan",
    "sijalle",    "palkinto",   "palkinnon",   "kerros",     "kerroksen",    "kerroksessa", "luokka",     "luokan",
    "osa",        "luku",       "vuosisata",   "vuosisadan", "vuosisadalla", "päivä",       "päivänä",    "kilogramma",
    "kilo",       "x",          "luokalla",    "sijalla",    "vuorossa",     "kuukauden",   "bilj.",      "biljoonaa"};

// Rounds, periods, minutes and years an ordinal before them agrees with: 2. kierroksella,
// 45. minuutilla.
constexpr std::array<std::string_view, 14> ORDINAL_PERIODS = {
    "kierros", "kierroksen", "kierroksella", "erä",      "erän",     "erässä",     "kaudella",
    "kauden",  "vuonna",     "puoliajalla",  "minuutti", "minuutin", "minuutilla", "kerralla"};

// The abbreviated months, which may follow a day too: 15. tammik.
constexpr std::array<std::string_view, 12> MONTH_ABBREVIATIONS = {"tammik.", "helmik.", "maalisk.", "huhtik.",
                                                                  "toukok.", "kesäk.",  "heinäk.",  "elok.",
                                                                  "syysk.",  "lokak.",  "marrask.", "jouluk."};

using TextSet = std::unordered_set<std::string>;

// Collects the beginnings of the endings that may follow a number, so that a half-read word can be
// looked up at once. The set is built on the first call, when units() and currencies() are asked,
// and the reference stays valid afterwards.
const TextSet & prefixes() {
    static const TextSet PREFIXES = [] {
        TextSet set;
        for (const std::string_view word : SUFFIX_WORDS) {
            common::insert_char_prefixes(set, word);
        }
        for (const std::string_view word : MONTH_ABBREVIATIONS) {
            common::insert_char_prefixes(set, word);
        }
        for (const std::string_view word : ORDINAL_PERIODS) {
            common::insert_char_prefixes(set, word);
        }
        for (const Unit & unit : units()) {
            common::insert_char_prefixes(set, unit.abbreviation);
        }
        for (const Currency & currency : currencies()) {
            common::insert_char_prefixes(set, currency.key);
        }
        for (const CurrencyName & currency : CURRENCY_NAMES) {
            common::insert_char_prefixes(set, currency.name);
        }
        return set;
    }();
    return PREFIXES;
}

// Holds each currency key joined to the beginnings of each rate suffix, so the set grows with the
// product of the two tables. The keys by themselves are covered by prefixes().
const TextSet & rate_prefixes() {
    static const TextSet RATE_PREFIXES = [] {
        TextSet set;
        for (const Currency & currency : currencies()) {
            for (const std::string_view suffix : RATE_SUFFIXES) {
                TextSet suffix_prefixes;
                common::insert_char_prefixes(suffix_prefixes, suffix);
                for (const std::string & p : suffix_prefixes) {
                    set.insert(currency.key + p);
                }
            }
        }
        return set;
    }();
    return RATE_PREFIXES;
}

std::string_view drop_final_blank(std::string_view text) {
    if (common::ends_with(text, " ")) {
        text.remove_suffix(1);
    }
    return text;
}

void scale_words(std::string_view text, std::vector<Spoken> & out) {
    // A currency symbol after the scale word: 2,5 milj. € is kaksi pilkku viisi miljoonaa euroa.
    std::string currency;
    for (const Scale & symbol : ABBREVIATED_CURRENCIES) {
        if (text.size() > symbol.suffix.size() && common::ends_with(text, symbol.suffix)) {
            text = drop_final_blank(text.substr(0, text.size() - symbol.suffix.size()));
            currency = " " + std::string(symbol.word);
            break;
        }
    }
    // A currency without a scale word adds nothing here, since readings are made only inside a
    // matching row. Each reading of the amount gives one of the whole.
    for (const Scale & row : SCALES) {
        if (!common::ends_with(text, row.suffix)) {
            continue;
        }
        const std::string_view amount = drop_final_blank(text.substr(0, text.size() - row.suffix.size()));
        for (const Spoken & r : decimal_or_cardinal(amount)) {
            out.push_back({r.text + " " + std::string(row.word) + currency, r.penalty});
        }
    }
}

void percent_ranges(std::string_view text, std::vector<Spoken> & out) {
    if (!common::ends_with(text, "%")) {
        return;
    }
    std::string_view rest = text.substr(0, text.size() - 1);
    if (text.size() > 1 && common::ends_with(rest, " ")) {
        rest.remove_suffix(1);
    }
    for (const std::string_view dash : DASHES) {
        const std::optional<Split> parts = split_first(rest, dash);
        if (!parts) {
            continue;
        }
        const std::string_view first = parts->left;
        const std::string_view second = parts->right;
        // Each reading of the lower end is paired with each of the upper, so two readings on both
        // sides give four; an end without a reading gives none.
        const std::vector<Spoken> uppers = decimal_or_cardinal(second);
        for (const Spoken & x : decimal_or_cardinal(first)) {
            for (const Spoken & y : uppers) {
                out.push_back({range_words(x.text, y.text) + " prosenttia", x.penalty + y.penalty});
            }
        }
    }
}

// `number` followed by the abbreviation letter `letter`: thousands or millions of `word`.
void abbreviated(std::string_view number_text, char letter, std::string_view word, std::vector<Spoken> & out) {
    // Thousands take number() and are joined to it as one word, while millions take
    // decimal_weighted() and stand apart: 2,5M€ is kaksi pilkku viisi miljoonaa euroa. Any other
    // letter adds nothing, so the callers may pass whatever character they find.
    if (letter == 'k' || letter == 'K') {
        if (const std::optional<Spoken> n = number(number_text)) {
            out.push_back({n->text + "tuhatta " + std::string(word), n->penalty});
        }
    }
    if (letter == 'm' || letter == 'M') {
        if (const std::optional<Spoken> d = decimal_weighted(number_text)) {
            out.push_back({d->text + " miljoonaa " + std::string(word), d->penalty});
        }
    }
}

void abbreviated_amounts(std::string_view text, std::vector<Spoken> & out) {
    for (const Scale & currency : ABBREVIATED_CURRENCIES) {
        const std::string_view symbol = currency.suffix;
        if (text.size() > symbol.size() && common::starts_with(text, symbol)) {
            // The symbol and the last character are left out: $2,5M gives the number 2,5 and the
            // letter M.
            const std::string_view middle = text.substr(symbol.size(), text.size() - symbol.size() - 1);
            abbreviated(middle, text.back(), currency.word, out);
        }
        if (text.size() > symbol.size() && common::ends_with(text, symbol)) {
            // `p` is the end of what stands before the symbol; it starts at 1 or more, so text[p -
            // 1] exists. In "2,5M €" the blank lowers it by one, and the letter is then M and the
            // number 2,5.
            size_t p = text.size() - symbol.size();
            if (text[p - 1] == ' ') {
                --p;
            }
            if (p > 0) {
                abbreviated(text.substr(0, p - 1), text[p - 1], currency.word, out);
            }
        }
    }
}

}  // namespace

std::optional<Spoken> decimal_weighted(std::string_view text) {
    std::string_view rest = text;
    // The sign is taken off before the number is read and comes back in front as a word.
    const std::string_view sign = cut_sign(rest) ? "miinus " : "";
    // A full stop also groups thousands in Finnish: 1.000 is a thousand, not a decimal.
    if (rest.find('.') != std::string_view::npos && number_value(rest)) {
        return std::nullopt;
    }
    // A separator whose two sides do not both read passes the turn to the next one. In 1.234,5 the
    // stop thus need not be the decimal mark: the comma can be tried after it, with 1.234 as the
    // whole part.
    for (size_t p = first_of(rest, ",."); p != std::string_view::npos; p = first_of(rest, ",.", p + 1)) {
        const std::optional<Spoken> whole = number(rest.substr(0, p));
        if (!whole) {
            continue;
        }
        const std::optional<std::string> digits = digit_seq(rest.substr(p + 1));
        // An empty tail is refused, so "5," is no decimal.
        if (digits && !digits->empty()) {
            // Only the whole part weighs in: the digits after the mark add no penalty.
            return Spoken{std::string(sign) + whole->text + " pilkku " + *digits, whole->penalty};
        }
    }
    return std::nullopt;
}

// Gives the cardinal first and the decimal second, and an empty list when neither reads.
std::vector<Spoken> decimal_or_cardinal(std::string_view text) {
    std::vector<Spoken> out;
    if (std::optional<Spoken> n = number(text)) {
        out.push_back(std::move(*n));
    }
    if (std::optional<Spoken> d = decimal_weighted(text)) {
        out.push_back(std::move(*d));
    }
    return out;
}

// A range of two numbers with a decimal comma and no unit: 1,2–3,4 is yhdestä pilkku kahdesta
// kolmeen pilkku neljään.
std::vector<Spoken> decimal_ranges(std::string_view text) {
    std::vector<Spoken> out;
    // Accepts a comma with digits on both sides; a full stop does not fit, so a date or a version
    // is no side of such a range.
    const auto plain = [](std::string_view side) {
        const size_t comma = side.find(',');
        return comma != std::string_view::npos && comma > 0 && comma + 1 < side.size() &&
               common::only_ascii_digits(side.substr(0, comma)) && common::only_ascii_digits(side.substr(comma + 1));
    };
    for (const std::string_view dash : DASHES) {
        const std::optional<Split> parts = split_first(text, dash);
        // At least one side must have a comma, and the other may be a whole number: 1,2–3 passes,
        // 1–3 does not.
        if (!parts || (!plain(parts->left) && !plain(parts->right)) ||
            !(plain(parts->left) || common::only_ascii_digits(parts->left)) ||
            !(plain(parts->right) || common::only_ascii_digits(parts->right))) {
            continue;
        }
        const std::optional<Spoken> first = decimal_weighted(parts->left);
        const std::optional<Spoken> last = decimal_weighted(parts->right);
        const std::optional<Spoken> first_whole = first ? first : number(parts->left);
        const std::optional<Spoken> last_whole = last ? last : number(parts->right);
        if (first_whole && last_whole) {
            out.push_back(
                {range_words(first_whole->text, last_whole->text), first_whole->penalty + last_whole->penalty});
        }
    }
    return out;
}

std::vector<Spoken> decimal_extras(std::string_view text) {
    std::vector<Spoken> out;
    scale_words(text, out);
    percent_ranges(text, out);
    abbreviated_amounts(text, out);
    return out;
}

std::optional<std::string> scaled_number_in_case(std::string_view text, Agreement next) {
    std::string_view ending;
    // The ending goes on the scale word, and the amount gets its case from a function of its own.
    // Agreements without an ending here give nothing.
    switch (next) {
        case Agreement::GENITIVE:
        case Agreement::ILLATIVE_COUNT:
            ending = "n";
            break;
        case Agreement::INESSIVE_COUNT:
            ending = "ssa";
            break;
        case Agreement::ELATIVE_COUNT:
            ending = "sta";
            break;
        case Agreement::ADESSIVE_COUNT:
            ending = "lla";
            break;
        default:
            return std::nullopt;
    }
    for (const Scale & row : SCALES) {
        if (!common::ends_with(text, row.suffix)) {
            continue;
        }
        const std::string_view amount = drop_final_blank(text.substr(0, text.size() - row.suffix.size()));
        const std::optional<std::string> words =
            next == Agreement::GENITIVE ? genitive_words(amount) : counted_case_words(next, amount);
        if (!words) {
            return std::nullopt;
        }
        // The stem drops the partitive's a (miljardin); the illative doubles its last vowel
        // (miljardiin, miljoonaan).
        std::string scale(row.word.substr(0, row.word.size() - 1));
        // With the ending added below, miljoona, a and n make miljoonaan, while the inessive joins
        // miljoona and ssa into miljoonassa.
        if (next == Agreement::ILLATIVE_COUNT) {
            scale += scale.back();
        }
        return *words + " " + scale + std::string(ending);
    }
    return std::nullopt;
}

// Returns the penalty of the first number in the text, and zero both when there is no digit and
// when number() refuses the run.
double embedded_number_weight(std::string_view text) {
    const size_t first = first_of(text, "0123456789");
    if (first == std::string_view::npos) {
        return 0.0;
    }
    size_t end = first;
    // The run takes in blanks and marks between digits, and `last_digit` remembers where the
    // number truly ends: from "12 500 kg" the slice is "12 500", without the last blank.
    size_t last_digit = first;
    while (end < text.size()) {
        if (common::is_ascii_digit(static_cast<unsigned char>(text[end]))) {
            last_digit = end++;
        } else if (text[end] == ' ' || text[end] == ',' || text[end] == '.') {
            ++end;
        } else if (text.substr(end, common::NBSP.size()) == common::NBSP) {
            end += common::NBSP.size();
        } else {
            break;
        }
    }
    const std::optional<Spoken> n = number(text.substr(first, last_digit + 1 - first));
    return n ? n->penalty : 0.0;
}

std::optional<std::string> version_numbers(std::string_view text, size_t min_parts) {
    std::string out;
    size_t parts = 0;
    size_t from = 0;
    for (;;) {
        const size_t dot = text.find('.', from);
        // With no further stop the length is npos and the part runs to the end; a text ending in a
        // stop leaves an empty last part and is refused.
        const std::string_view part = text.substr(from, dot == std::string_view::npos ? dot : dot - from);
        // A last part of five digits or more is a build, spelled: 10.0.19045.
        const bool build = parts >= 2 && dot == std::string_view::npos && part.size() > 4 && part.size() <= 8;
        if (part.empty() || (part.size() > 4 && !build) || !common::all_ascii_digits(part)) {
            return std::nullopt;
        }
        // For a build the empty Spoken is only a holder, filled digit by digit below: 19045
        // becomes yksi yhdeksän nolla neljä viisi.
        std::optional<Spoken> n = build ? std::optional<Spoken>(Spoken{}) : number(part);
        for (size_t k = 0; build && k < part.size(); ++k) {
            n->text += (k > 0 ? " " : "") + std::string(DIGIT_WORDS[static_cast<size_t>(part[k] - '0')]);
        }
        if (!n) {
            return std::nullopt;
        }
        if (parts++ > 0) {
            out += " piste ";
        }
        out += n->text;
        if (dot == std::string_view::npos) {
            break;
        }
        from = dot + 1;
    }
    // The count is known only at the end: 2.4 has two parts and is refused when three are asked
    // for.
    if (parts < min_parts) {
        return std::nullopt;
    }
    return out;
}

// The case endings a unit takes after its colon.
constexpr std::string_view UNIT_CASE_ENDINGS[] = {"n", "lla", "llä", "ssa", "ssä", "sta", "stä"};

bool numeric_suffix_prefix(std::string_view text) {
    const std::string key(text);
    if (prefixes().count(key) > 0 || rate_prefixes().count(key) > 0) {
        return true;
    }
    // A unit with a case ending, or the start of one: 5 km:n, 60 kg:lla, 2 dl:stä.
    const size_t colon = text.rfind(':');
    const std::string_view tail = colon == std::string_view::npos ? std::string_view() : text.substr(colon + 1);
    // Right after the colon the tail is empty and begins every ending, so "km:" is accepted, then
    // "km:l" and "km:lla", but not "km:k".
    const bool ending = colon != std::string_view::npos &&
                        std::any_of(std::begin(UNIT_CASE_ENDINGS), std::end(UNIT_CASE_ENDINGS),
                                    [&](std::string_view e) { return common::starts_with(e, tail); });
    return ending && colon > 0 && prefixes().count(std::string(text.substr(0, colon))) > 0;
}

}  // namespace talvex_textnorm::lang::fi
