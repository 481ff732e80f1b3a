/*
 * Turns strings of digits into Polish cardinal and ordinal words. Two tables, read from
 * tab-separated data on first use and then shared by later calls, hold the words of 0 to 999. The
 * public functions check the digits, split the value into groups of three and let the group
 * functions join table words, while the names of the scales from thousand up are built in. Ordinal
 * cases that have no table column are made from a nominative or genitive phrase by exchanging word
 * endings. Digits out of range, or a word missing from a group, give nullopt rather than a
 * shortened phrase.
 */
#include "number_names.h"

#include "strings.h"

#include "../common.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <vector>

namespace talvex_textnorm::lang::pl::number_names {

namespace {

// Words of 0 to 999; empty where the table has none.
using Words = std::array<std::string, 1000>;

// Columns of the cardinal table: nominative, nominative feminine, genitive, instrumental.
enum CardinalForm { NOMINATIVE, NOMINATIVE_FEMININE, GENITIVE, INSTRUMENTAL, CARDINAL_FORMS };
// Columns of the ordinal table, in the order of ordinal_form.
constexpr size_t ORDINAL_FORMS = 4;

// The column `column` of the rows of `name`, keyed by their first field; a key that is
// not 0 to 999 is skipped, an empty cell falls back to `fallback` of the same row.
template <size_t N>
std::array<Words, N> read_words(const char * name, const std::array<int, N> & fallback) {
    std::array<Words, N> tables;
    for (const std::vector<std::string> & row : common::tab_rows(name)) {
        const std::string & key = row[0];
        if (key.empty() || key.size() > 3 || key.find_first_not_of("0123456789") != std::string::npos) {
            continue;
        }
        // The check above leaves one to three digits, so the conversion cannot throw and n stays a
        // valid index. A padded key such as "007" fills entry 7, and a later row of the same
        // number overwrites an earlier one.
        const size_t n = std::stoul(key);
        for (size_t c = 0; c < N; ++c) {
            // Field 0 is the key, so form c sits in field c + 1. The fallback is taken once, not
            // followed further: the cardinal row "5", "pięć", "", "pięciu" gives the feminine
            // "pięć" from field 1 and the instrumental "pięciu" from field 3.
            const size_t column = c + 1 < row.size() && !row[c + 1].empty() ? c + 1 : fallback[c] + 1;
            if (column < row.size()) {
                tables[c][n] = row[column];
            }
        }
    }
    return tables;
}

// The fallbacks let a row leave out the feminine where it equals the nominative, and the
// instrumental where it equals the genitive.
const std::array<Words, CARDINAL_FORMS> & cardinal_words() {
    static const std::array<Words, CARDINAL_FORMS> WORDS =
        read_words<CARDINAL_FORMS>("pl-cardinal-words.tsv", {NOMINATIVE, NOMINATIVE, GENITIVE, GENITIVE});
    return WORDS;
}

const std::array<Words, ORDINAL_FORMS> & ordinal_words() {
    // Each column falls back to itself, so an empty ordinal cell stays empty instead of borrowing
    // another form.
    static const std::array<Words, ORDINAL_FORMS> WORDS = read_words<ORDINAL_FORMS>("pl-ordinal-words.tsv", {0, 1, 2, 3});
    return WORDS;
}

// Gives 0 masculine nominative, 1 feminine nominative, 2 masculine genitive, 3 feminine genitive.
// The table's columns and ENDINGS in ordinal both depend on this order.
size_t ordinal_form(bool feminine, bool genitive) {
    return (genitive ? 2 : 0) + (feminine ? 1 : 0);
}

// Appends `word` after one space (none at the start); false when the table has no word.
bool append(std::string & out, const std::string & word) {
    // Checked before the space is added, so a failed call leaves `out` unchanged.
    if (word.empty()) {
        return false;
    }
    if (!out.empty()) {
        out.push_back(' ');
    }
    out.append(word);
    return true;
}

// The words of r below 100 (teens, or tens and units, or units) from three tables.
bool below_hundred(std::string & out, unsigned r, const Words & units, const Words & rest) {
    if (r >= 10 && r <= 19) {
        return append(out, rest[r]);
    }
    // For 47 this appends rest[40] and leaves 7 for the units. Tens and units come from separate
    // tables because a final one or two can need another form than the word before it.
    if (r >= 20) {
        if (!append(out, rest[r - r % 10])) {
            return false;
        }
        r %= 10;
    }
    // Zero counts as success and adds nothing, so 40 ends after its tens. On failure `out` may
    // already hold the tens; callers then drop the whole string.
    return r == 0 || append(out, units[r]);
}

// Nominative forms of a scale noun: after one, after counts ending in two to four, and after the
// rest.
struct Scale {
    const char * one;
    const char * few;
    const char * many;
};

// Largest first, in step with the divisor in nominative, which starts at 10^15 and drops by a
// factor of 1000 per entry. Adding or moving an entry means changing that start too.
constexpr std::array<Scale, 5> SCALES = {{
    {"biliard", "biliardy", "biliardów"},
    {"bilion", "biliony", "bilionów"},
    {"miliard", "miliardy", "miliardów"},
    {"milion", "miliony", "milionów"},
    {"tysiąc", "tysiące", "tysięcy"},
}};

// 2 and 22 take `few`; 12 and 112 take `many` because of the teens test; 21 also takes `many`, as
// `one` is for exactly 1.
const char * count_form(const Scale & scale, uint64_t m) {
    if (m == 1) {
        return scale.one;
    }
    const uint64_t units = m % 10;
    const uint64_t tens = m % 100;
    return units >= 2 && units <= 4 && (tens < 12 || tens > 14) ? scale.few : scale.many;
}

// One group of three digits, the hundreds and tens from `rest`, the units from `units`.
std::optional<std::string> group_words(uint16_t n, const Words & units, const Words & rest) {
    // n must be below 1000, since the hundreds index the table directly: 345 looks up entry 300.
    // For n = 0 the result is an empty string, not nullopt.
    std::string out;
    if (n >= 100 && !append(out, rest[n / 100 * 100])) {
        return std::nullopt;
    }
    if (!below_hundred(out, n % 100, units, rest)) {
        return std::nullopt;
    }
    return out;
}

// An ending of an ordinal word and the one that replaces it.
struct Ending {
    std::string_view from;
    std::string_view to;
};

// `words` with the ending of each word that ends in one of `endings` (the first that fits)
// replaced; words with none of them (the cardinal words of a compound) stay.
std::string reinflected(std::string_view words, std::initializer_list<Ending> endings) {
    // The first fitting ending wins, so a longer ending must be listed before a shorter one that
    // it ends in.
    std::string out;
    for (std::string_view word : common::split(words, ' ')) {
        out += out.empty() ? "" : " ";
        const auto ending = std::find_if(endings.begin(), endings.end(),
                                         [&](const Ending & e) { return common::ends_with(word, e.from); });
        if (ending == endings.end()) {
            out += word;
        } else {
            out.append(word.substr(0, word.size() - ending->from.size())).append(ending->to);
        }
    }
    return out;
}

// The nominative of a value from 1 up to eighteen digits.
std::optional<std::string> nominative(uint64_t value, bool feminine) {
    std::string out;
    uint64_t divisor = 1000000000000000;
    for (const Scale & scale : SCALES) {
        // 2001005 gives m = 2 at the millions and m = 1 at the thousands, then 5 as the last
        // group: "dwa miliony tysiąc pięć".
        const uint64_t m = value / divisor % 1000;
        divisor /= 1000;
        if (m == 0) {
            continue;
        }
        // A single thousand or million is read by its noun alone, "tysiąc", without "jeden".
        if (m > 1) {
            // The scale nouns are masculine, so the caller's gender applies to the last group
            // alone.
            const std::optional<std::string> group = cardinal_group(static_cast<uint16_t>(m), false, false);
            if (!group || !append(out, *group)) {
                return std::nullopt;
            }
        }
        append(out, count_form(scale, m));
    }
    const uint64_t last = value % 1000;
    if (last != 0) {
        const std::optional<std::string> group = cardinal_group(static_cast<uint16_t>(last), feminine, false);
        if (!group || !append(out, *group)) {
            return std::nullopt;
        }
    }
    return out;
}

}  // namespace

std::optional<std::string> cardinal_group(uint16_t n, bool feminine, bool genitive) {
    const std::array<Words, CARDINAL_FORMS> & words = cardinal_words();
    // One ends a larger number as "jeden" in every gender and case: "dwadzieścia jeden minut",
    // "od dwudziestu jeden osób".
    const bool one_after_tens = n % 10 == 1 && n != 1;
    // 11 passes the test as well, but its word is a teen taken from the other table, so the choice
    // of units does not affect it.
    const Words & units = words[one_after_tens ? NOMINATIVE
                                : genitive     ? GENITIVE
                                : feminine     ? NOMINATIVE_FEMININE
                                               : NOMINATIVE];
    return group_words(n, units, words[genitive ? GENITIVE : NOMINATIVE]);
}

std::optional<std::string> instrumental(std::string_view digits, bool feminine) {
    // Refusing a leading zero also refuses "0", which leaves 1 to 999.
    if (digits.empty() || digits.size() > 3 || digits[0] == '0' || !common::all_ascii_digits(digits)) {
        return std::nullopt;
    }
    const uint16_t n = static_cast<uint16_t>(digits_value(digits));
    const std::array<Words, CARDINAL_FORMS> & words = cardinal_words();
    // "z dwudziestoma jeden osobami": one after tens stays "jeden".
    const Words & units = words[n % 10 == 1 && n != 1 ? NOMINATIVE : INSTRUMENTAL];
    std::optional<std::string> out = group_words(n, units, words[INSTRUMENTAL]);
    // "z dwiema osobami": two ends a feminine count as "dwiema".
    if (out && feminine && (*out == "dwoma" || common::ends_with(*out, " dwoma"))) {
        out->replace(out->size() - 5, 5, "dwiema");
    }
    return out;
}

std::optional<std::string> ordinal_group(uint16_t n, bool feminine, bool genitive) {
    const Words & form = ordinal_words()[ordinal_form(feminine, genitive)];
    std::string out;
    const unsigned r = n % 100;
    if (n >= 100) {
        // Only the last part of an ordinal is inflected: 200 takes its hundreds from the ordinal
        // table, while 123 keeps the cardinal "sto" in every case, before "dwudziesty trzeci" or
        // "dwudziestego trzeciego".
        const Words & hundreds = r == 0 ? form : cardinal_words()[NOMINATIVE];
        if (!append(out, hundreds[n - r])) {
            return std::nullopt;
        }
    }
    if (!below_hundred(out, r, form, form)) {
        return std::nullopt;
    }
    return out;
}

std::optional<std::string> grouped_cardinal(std::string_view digits, bool feminine) {
    // Up to twelve digits go through cardinal, which also handles zero and empty input. Longer
    // strings, up to eighteen digits, still fit in 64 bits and match the largest scale.
    if (digits.size() <= 12) {
        return cardinal(digits, feminine, false);
    }
    if (digits.size() > 18 || !common::all_ascii_digits(digits) || digits[0] == '0') {
        return std::nullopt;
    }
    return nominative(digits_value(digits), feminine);
}

std::optional<std::string> cardinal(std::string_view digits, bool feminine, bool genitive) {
    if (digits.empty() || digits.size() > 12 || !common::all_ascii_digits(digits) ||
        (digits[0] == '0' && digits.size() > 1)) {
        return std::nullopt;
    }
    const uint64_t value = digits_value(digits);
    if (value == 0) {
        return std::string(genitive ? "zera" : "zero");
    }
    if (genitive) {
        if (value < 1000) {
            return cardinal_group(static_cast<uint16_t>(value), feminine, true);
        }
        if (value == 1000) {
            return std::string("tysiąca");
        }
        // "tysiąc" stays uninflected here and just the rest takes the genitive: 1005 is "tysiąc
        // pięciu".
        if (value < 2000) {
            const std::optional<std::string> rest = cardinal_group(static_cast<uint16_t>(value - 1000), feminine, true);
            return rest ? std::optional<std::string>("tysiąc " + *rest) : std::nullopt;
        }
        // 2000 to 9999 may be a year and stay nominative; "dwudziestu pięciu tysięcy".
        if (value < 10000 || value >= 1000000) {
            return std::nullopt;
        }
        // 25300 splits into 25 and 300: "dwudziestu pięciu tysięcy trzystu". From 10000 on the
        // count of thousands is at least ten, so the noun is fixed as "tysięcy".
        std::optional<std::string> out = cardinal_group(static_cast<uint16_t>(value / 1000), false, true);
        if (!out) {
            return std::nullopt;
        }
        out->append(" tysięcy");
        if (value % 1000 != 0) {
            const std::optional<std::string> rest = cardinal_group(static_cast<uint16_t>(value % 1000), feminine, true);
            if (!rest) {
                return std::nullopt;
            }
            out->append(" ").append(*rest);
        }
        return out;
    }
    return nominative(value, feminine);
}

std::optional<std::string> ordinal(std::string_view digits, bool feminine, bool genitive) {
    if (digits.empty() || digits.size() > 4 || !common::all_ascii_digits(digits)) {
        return std::nullopt;
    }
    const uint64_t value = digits_value(digits);
    if (value == 0) {
        if (digits != "0") {
            return std::nullopt;
        }
        return ordinal_words()[ordinal_form(feminine, genitive)][0];
    }
    if (value < 1000) {
        // Padding is accepted up to three digits, so "05" reads as 5, but "0005" is refused.
        if (digits.size() == 4) {
            return std::nullopt;
        }
        return ordinal_group(static_cast<uint16_t>(value), feminine, genitive);
    }
    if (value >= 3000) {
        return std::nullopt;
    }
    // Round thousands are single words and must be caught here, because ordinal_group would return
    // an empty string for their remainder of 0.
    if (value == 1000 || value == 2000) {
        static constexpr const char * ENDINGS[ORDINAL_FORMS] = {"y", "a", "ego", "ej"};
        return std::string(value == 1000 ? "tysięczn" : "dwutysięczn") + ENDINGS[ordinal_form(feminine, genitive)];
    }
    const std::optional<std::string> rest = ordinal_group(static_cast<uint16_t>(value % 1000), feminine, genitive);
    if (!rest) {
        return std::nullopt;
    }
    return std::string(value < 2000 ? "tysiąc " : "dwa tysiące ") + *rest;
}

std::optional<std::string> ordinal(std::string_view digits, OrdinalForm form) {
    using F = OrdinalForm;
    // The three nominative forms start from nominative words and the others from the genitive,
    // whose endings the switch below rewrites. Both flags must suit the endings listed there, or
    // no ending matches and the words come back unchanged.
    const bool feminine = form == F::FEMININE || form == F::FEMININE_GENITIVE || form == F::FEMININE_ACCUSATIVE;
    const bool nominative = form == F::MASCULINE || form == F::FEMININE || form == F::NEUTER;
    const std::optional<std::string> words = ordinal(digits, feminine, !nominative);
    if (!words) {
        return std::nullopt;
    }
    switch (form) {
        case F::NEUTER:
            // "pierwszy" becomes "pierwsze" and "drugi" becomes "drugie".
            return reinflected(*words, {{"y", "e"}, {"i", "ie"}});
        case F::DATIVE:
            return reinflected(*words, {{"ego", "emu"}});
        case F::LOCATIVE:
            return locative(*words);
        case F::FEMININE_ACCUSATIVE:
            // With "ej" first, "drugiej" would become "drugią"; the longer ending gives "drugą",
            // while "trzeciej" still reaches "ej" and gives "trzecią".
            return reinflected(*words, {{"giej", "gą"}, {"ej", "ą"}});
        case F::PLURAL_GENITIVE:
            return reinflected(*words, {{"iego", "ich"}, {"ego", "ych"}});
        case F::PLURAL_INSTRUMENTAL:
            return reinflected(*words, {{"iego", "imi"}, {"ego", "ymi"}});
        default:
            return words;
    }
}

// Expects masculine genitive words, as ordinal gives them: "dwudziestego drugiego" becomes
// "dwudziestym drugim". Cardinal words in front, such as "tysiąc", match neither ending and stay.
std::string locative(std::string_view genitive) {
    return reinflected(genitive, {{"iego", "im"}, {"ego", "ym"}});
}

}  // namespace talvex_textnorm::lang::pl::number_names
