/*
 * Turns a number with its unit, a range, a short arithmetic statement or a bare "per" unit into
 * weighted tag text, and later turns parsed tag fields into spoken words. The tagger starts at one
 * position and tries each family of readings the sink asks for: a collecting sink gets them all,
 * otherwise only the family whose ids include the sought one runs. Cardinals, fractions, decimals
 * and ranges each find where their number ends and hand that position to one shared unit matcher,
 * which calls back for each unit that fits. The callback pushes end, weight, id and a callable
 * that builds the text. Numbers with units are tried once per gender, since the unit decides
 * between "en" and "ett". The verbalizer relies on the field order and marker values the tagger
 * writes.
 */
#include "measure.h"

#include "cardinal.h"
#include "decimal.h"
#include "fraction.h"
#include "money.h"
#include "chars.h"
#include "number.h"

#include "../common.h"
#include "../../text.h"

#include <algorithm>
#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace talvex_textnorm::lang::sv::measure {

namespace {

// Part of the weight of each reading pushed here, so that these readings differ among themselves
// only by the weights of their numbers and units.
constexpr int64_t WEIGHT = 1100000;
// The order of these ids matters: `classify` asks for them by inclusive ranges, 600 to 601 for
// statements, 604 to 606 for numbers with units and 607 to 610 for suffixed decimals. A new id put
// inside a range, or one moved out of it, changes which code runs when the sink seeks a single id.
constexpr int32_t MATH_RESULT_ID = 600;
constexpr int32_t MATH_EQUATION_ID = 601;
constexpr int32_t PER_UNIT_ID = 602;
constexpr int32_t RANGE_ID = 603;
constexpr int32_t CARDINAL_ID = 604;
constexpr int32_t FRACTION_ID = 605;
constexpr int32_t DECIMAL_ID = 606;
constexpr int32_t AM_FM_ID = 607;
constexpr int32_t TIMES_SIGN_ID = 608;
constexpr int32_t TIMES_WORD_ID = 609;
constexpr int32_t HYPHEN_WORD_ID = 610;
constexpr int32_t LETTER_PREFIX_ID = 611;
// The longest run of letters read before the hyphen of a letter prefix.
constexpr size_t MAX_PREFIX_LETTERS = 64;
// How far the scan for the dash of a range looks past the first number's digits, blanks
// and marks: a number is far shorter, and the bound keeps the scan short at every start.
constexpr size_t MAX_RANGE_SCAN = 64;
// Ends in a blank because the next field is appended straight after it. `blood_pressure` also
// takes a non-empty prefix as the sign of a negative number.
constexpr std::string_view NEGATIVE_PREFIX = "negative: \"true\" ";

using CaseIndex = std::map<std::pair<char32_t, char32_t>, std::vector<std::pair<size_t, const text::Row *>>>;
using UnitCallback = std::function<void(const UnitRecipe &)>;

// Hyphen, en dash and em dash. The minus sign U+2212 is left out, so it does not join the two ends
// of a range.
bool is_dash(char32_t c) {
    return c == '-' || c == 0x2013 || c == 0x2014;
}

// The two strings run in parallel: `lower` finds a capital's index in the first and reads the
// small letter at the same index in the second. A letter added to one needs its partner at the
// same place in the other.
constexpr std::u32string_view CAPITALS = U"ÄÅÉÖÜ";
constexpr std::u32string_view SMALL = U"äåéöü";

bool is_capital(char32_t c) {
    return (c >= 'A' && c <= 'Z') || CAPITALS.find(c) != std::u32string_view::npos;
}

// Characters other than A to Z and the five listed capitals come back unchanged, so other scripts
// are not folded.
char32_t lower(char32_t c) {
    if (c >= 'A' && c <= 'Z') {
        return c - 'A' + 'a';
    }
    const size_t at = CAPITALS.find(c);
    return at == std::u32string_view::npos ? c : SMALL[at];
}

// Groups the rows by the first two characters of their keys, so that folding looks at few rows.
// Keys of one character are left out and thus match only as written. The row number is kept to
// restore table order later, and the row pointers need the table to outlive the index, which the
// static tables do.
CaseIndex case_index(const text::Table & table) {
    CaseIndex index;
    for (size_t n = 0; n < table.rows.size(); ++n) {
        const std::u32string key = text::decode_utf8(table.rows[n].key);
        if (key.size() >= 2) {
            index[{key[0], key[1]}].emplace_back(n, &table.rows[n]);
        }
    }
    return index;
}

const CaseIndex & common_case_index() {
    static const CaseIndex INDEX = case_index(units_common());
    return INDEX;
}

const CaseIndex & neuter_case_index() {
    static const CaseIndex INDEX = case_index(units_neuter());
    return INDEX;
}

// Every unit key of the table at `s`: exact keys shortest first, then keys matched with
// the text's capitals folded.
template <class Visit>
void match_units(std::u32string_view chars, size_t s, bool neuter, Visit && visit) {
    const text::Table & table = neuter ? units_neuter() : units_common();
    for (const text::PrefixMatch & match : table.prefix_matches(chars, s)) {
        visit(*match.row, match.end);
        // A full stop before a small letter marks the abbreviation ("25 min. i ugnen"), no
        // sentence end.
        const size_t e = match.end;
        if (common::char_at(chars, e) == '.' && common::char_at(chars, e + 1) == ' ' &&
            is_swedish_letter(common::char_at(chars, e + 2)) && !is_capital(common::char_at(chars, e + 2))) {
            // Reported in addition to the end before the stop, so both readings exist: in "25 min.
            // i ugnen" one ends after "min" and the other after "min.".
            visit(*match.row, e + 1);
        }
    }
    // Folding is tried only for a capital followed by a letter. Text that starts with a small
    // letter has had its chance with the exact keys.
    if (s + 1 >= chars.size() || !is_capital(chars[s]) || !is_swedish_letter(chars[s + 1])) {
        return;
    }
    const CaseIndex & index = neuter ? neuter_case_index() : common_case_index();
    const char32_t c0 = lower(chars[s]);
    const char32_t c1 = chars[s + 1];
    std::vector<std::pair<size_t, const text::Row *>> rows;
    const auto gather = [&](char32_t second) {
        const auto it = index.find({c0, second});
        if (it != index.end()) {
            rows.insert(rows.end(), it->second.begin(), it->second.end());
        }
    };
    // The second character of a key may itself be a capital, so both buckets are needed: for the
    // text "KWH" the first call looks under k, w and the second under k, W, where a key spelled
    // kWh would be. When the second character is no capital the two lookups would be the same, and
    // the second is skipped to avoid reporting rows twice.
    gather(lower(c1));
    if (c1 != lower(c1)) {
        gather(c1);
    }
    // The two buckets were appended one after the other; sorting by row number brings back the
    // order of the table.
    std::sort(rows.begin(), rows.end(), [](const auto & a, const auto & b) { return a.first < b.first; });
    for (const auto & entry : rows) {
        const std::u32string key = text::decode_utf8(entry.second->key);
        bool same = key[0] == c0;
        // Each further character of the text must be a letter that equals the key's, either as
        // written or folded. A capital in the key therefore needs a capital in the text, and a key
        // with a digit, blank or slash after its first character does not match here. The index
        // holds only keys of two or more characters, so `key[0]` exists.
        for (size_t i = 1; same && i < key.size(); ++i) {
            const size_t at = s + i;
            same = at < chars.size() && is_swedish_letter(chars[at]) &&
                   (key[i] == chars[at] || key[i] == lower(chars[at]));
        }
        // "SEK" is the currency code, not the folded "sek" (sekund); "Nm" is a key of its own,
        // not the folded "nm".
        const std::string written = text::encode_utf8(chars.substr(s, key.size()));
        if (same && money::currency_major().exact(written).empty() && table.exact(written).empty()) {
            visit(*entry.second, s + key.size());
        }
    }
}

// Reports the unit alone first, then once more for each unit that can follow a slash. `e` is where
// the unit ends and `x` its weight. The slash may be glued or stand after one blank, so "km/h" and
// "km / h" both work, while two blanks before it end the search.
void unit_and_per(std::u32string_view chars, std::string_view word, size_t e, int64_t x, const UnitCallback & callback) {
    callback(UnitRecipe{word, std::nullopt, e, x});
    size_t s0 = 0;
    if (common::char_at(chars, e) == '/') {
        s0 = e + 1;
    } else if (e < chars.size() && text::is_lattice_space(chars[e]) && common::char_at(chars, e + 1) == '/') {
        s0 = e + 2;
    } else {
        return;
    }
    // Tries the place right after the slash, and the one after it only when a single blank stands
    // between them.
    for (size_t s = s0; s <= s0 + 1 && s < chars.size(); ++s) {
        if (s == s0 + 1 && !text::is_lattice_space(chars[s0])) {
            break;
        }
        // The unit after "per" has no say in the gender of the number, so both tables are searched
        // whichever one gave the first unit.
        for (const bool neuter : {false, true}) {
            match_units(chars, s, neuter, [&](const text::Row & row, size_t end) {
                // Hours per v are per week: 40 tim/v is fyrtio timmar per vecka.
                const bool week = row.key == "v" && (word == "timme" || word == "timmar");
                callback(UnitRecipe{word, week ? std::string_view("vecka") : std::string_view(row.value), end,
                                    x + row.weight});
            });
        }
    }
}

// Whether the number of up to two digits that ends at `end` follows hours written with h:
// the m of 2h 15m counts minutes.
bool after_hours(std::u32string_view chars, size_t end) {
    // Steps back over at most two digits. With three, as in 2h 150m, the character before is still
    // a digit and not a blank, so the test below fails.
    size_t b = end;
    while (b > 0 && end - b < 2 && common::is_ascii_digit(chars[b - 1])) {
        --b;
    }
    if (b == end || b < 3 || chars[b - 1] != ' ' || chars[b - 2] != 'h') {
        return false;
    }
    // Accepts the hours glued to the h or one blank before it. In "2h 15m" `b` is 3 and index 0
    // holds the 2; in "2 h 15m" `b` is 4, index 1 is a blank and index 0 is read instead. The
    // check for `b` below 3 keeps these indices from wrapping.
    return common::is_ascii_digit(chars[chars[b - 3] == ' ' && b > 3 ? b - 4 : b - 3]);
}

// Whether a word that counts people, clicks or steps follows one blank at `end`: the K of
// "5K följare" is tusen, not kelvin, and so is the k of "10k steg".
bool before_count_word(std::u32string_view chars, size_t end) {
    static constexpr std::u32string_view WORDS[] = {U"gillningar",    U"följare",       U"visningar",  U"likes",
                                                    U"prenumeranter", U"nedladdningar", U"lyssningar", U"steg",
                                                    U"gillamarkeringar"};
    const std::u32string_view word = common::word_after(chars, end);
    return std::find(std::begin(WORDS), std::end(WORDS), word) != std::end(WORDS);
}

// Every unit reading after a number that ends at `start`.
void units(std::u32string_view chars, size_t start, bool neuter, bool plural, const UnitCallback & callback) {
    // The common table has to hold a row for "min", because its first match is dereferenced on
    // first use. The row itself is kept, so its value and weight can stand in for those of "m".
    static const text::Row & MINUTE = *units_common().exact("min").begin();
    const bool minutes = after_hours(chars, start);
    // K or k before a count word is tusen, which takes the neuter: 1k följare is ett tusen. M
    // is miljon, which does not: 1,2M visningar is en komma två miljoner.
    const char32_t k = common::char_at(chars, start);
    const bool counted = before_count_word(chars, start + 1);
    const bool thousands = (k == 'k' || k == 'K') && counted;
    const bool millions = k == 'M' && counted;
    // Each of the two words is reported in one gender pass only, the one that gives it the right
    // "ett" or "en". Without the gender test the same reading would come out twice, once with the
    // wrong article.
    if (thousands && neuter) {
        unit_and_per(chars, "tusen", start + 1, 0, callback);
    }
    if (millions && !neuter) {
        unit_and_per(chars, plural ? "miljoner" : "miljon", start + 1, 0, callback);
    }
    // Tries every position from the end of the number across the blanks that follow, so the unit
    // may be glued or stand after several blanks. The loop ends at the first character that is no
    // blank, after that position has been tried as well.
    for (size_t pos = start;; ++pos) {
        // A slash straight after the number gives a unit that has only a "per" part: 30/min is
        // read with "per" and the unit's name. As no counted unit sets the gender, both tables are
        // searched in either pass; `table` is the neuter flag here.
        if (common::char_at(chars, pos) == '/') {
            for (size_t s = pos + 1; s <= pos + 2 && s < chars.size(); ++s) {
                if (s == pos + 2 && !text::is_lattice_space(chars[pos + 1])) {
                    break;
                }
                for (const bool table : {false, true}) {
                    match_units(chars, s, table, [&](const text::Row & row, size_t end) {
                        callback(UnitRecipe{std::nullopt, std::string_view(row.value), end, row.weight});
                    });
                }
            }
        }
        match_units(chars, pos, neuter, [&](const text::Row & matched, size_t end) {
            // Only the one-character unit glued to the number is dropped, as that character is
            // already read as tusen or miljon. Longer matches and those after a blank go on.
            if ((thousands || millions) && end == start + 1) {
                return;
            }
            // A " that closes an open quotation is no inch mark.
            if (matched.key == "\"" && common::quote_open(chars, pos)) {
                return;
            }
            // mån after a range of hours is a day, no months: Öppet 10-18 mån, tis.
            if (matched.key == "mån") {
                // Steps back over one blank and then over the digits of the number, and looks for
                // a dash before them: in "10-18 mån" it passes 18 and finds the hyphen. This `k`
                // is a position and hides the character `k` declared above.
                size_t k = start > 0 && chars[start - 1] == ' ' ? start - 1 : start;
                while (k > 0 && common::is_ascii_digit(chars[k - 1])) {
                    --k;
                }
                if (k < start && k > 0 && (chars[k - 1] == '-' || chars[k - 1] == U'\u2013')) {
                    return;
                }
            }
            // kl before hours is klockan: den 12/3 kl 8.
            if (matched.key == "kl" && common::char_at(chars, end) == ' ' &&
                common::is_ascii_digit(common::char_at(chars, end + 1))) {
                return;
            }
            // Swaps in the whole row for minutes, so the plural lookup below starts from its value
            // and not from that of "m".
            const text::Row & row = minutes && matched.key == "m" ? MINUTE : matched;
            if (!plural) {
                unit_and_per(chars, row.value, end, row.weight, callback);
                return;
            }
            // The plural is looked up by the spoken singular. A unit without a row in the plural
            // table yields no reading here, so a unit whose plural equals its singular needs a row
            // too. Several rows give several readings, each with its own extra weight.
            for (const text::Row & form : unit_plurals().exact(row.value)) {
                unit_and_per(chars, form.value, end, row.weight + form.weight, callback);
            }
        });
        if (pos >= chars.size() || !text::is_lattice_space(chars[pos])) {
            return;
        }
    }
}

std::string quoted_units(const UnitRecipe & recipe) {
    std::string out = "\"";
    recipe.append(out);
    out += '"';
    return out;
}

// Whether a seat, a runway, a line, a class or a flat word and a blank stand before `pos`, or a
// street's name: the capital glued to the number after it is a letter, no unit (plats 23A, bana
// 27L, buss 4A, klass 9A, sal 3A, Kungsgatan 4A).
bool after_seat_word(std::u32string_view chars, size_t pos) {
    static constexpr std::u32string_view WORDS[] = {U"plats",    U"Plats", U"rad",   U"Rad",           U"säte",
                                                    U"Säte",     U"bana",  U"Bana",  U"landningsbana", U"Landningsbana",
                                                    U"buss",     U"Buss",  U"linje", U"Linje",         U"spårvagn",
                                                    U"Spårvagn", U"klass", U"Klass", U"lägenhet",      U"Lägenhet",
                                                    U"sal",      U"Sal",   U"rum",   U"Rum",           U"RWY"};
    const bool seat = std::any_of(std::begin(WORDS), std::end(WORDS), [&](std::u32string_view word) {
        // Clamped because `pos` may be smaller than the word and its blank, and the unsigned
        // difference would wrap; the length test on the next line then rejects the word. The
        // letter test keeps "rad" from being found in "grad 4A", where a g stands before it.
        const size_t start = pos - std::min(pos, word.size() + 1);
        return pos > word.size() && chars.substr(start, word.size()) == word && chars[pos - 1] == ' ' &&
               (start == 0 || !is_swedish_letter(chars[start - 1]));
    });
    return seat || common::word_before_ends_in(chars, pos,
                                               {U"gatan", U"vägen", U"gata", U"väg", U"torget", U"gränd", U"allén"});
}

// One gender pass of the tagger over the number at `pos`.
struct Pass {
    // The whole text, not the part from `pos`: the checks for seats, hours and quotes look back
    // before the number.
    std::u32string_view chars;
    Sink &              sink;
    size_t              pos;
    // Chooses the unit table to search and, with it, "ett" over "en" in the number.
    bool                neuter;
    // Either empty or the field for a negative number, written before the number's own fields.
    // `pos` is already past the sign.
    std::string_view    prefix;

    void cardinal_units(const cardinal::CardinalRecipe & reading) const {
        cardinal::CardinalRecipe r = reading;
        // The reading is copied so that its gender can follow the pass; the runs themselves are
        // shared by both passes.
        r.common = !neuter;
        // Only the lone digit 1 takes the singular. 21, 01 and 10 all end later than `pos + 1` and
        // take the plural.
        const bool plural = !(r.end == pos + 1 && chars[pos] == '1');
        const bool seat = is_capital(common::char_at(chars, r.end)) && after_seat_word(chars, pos);
        units(chars, r.end, neuter, plural, [&](const UnitRecipe & unit) {
            // Drops only a one-letter unit glued to the number, so plats 23A gives no unit while a
            // longer one such as MW is still tried. With a blank, as in 23 A, `seat` is false
            // because the character after the number is no capital.
            if (seat && unit.end == r.end + 1) {
                return;
            }
            sink.push(unit.end, r.weight_adjustment + unit.weight + WEIGHT, CARDINAL_ID, [&] {
                std::string out = "measure { cardinal { ";
                out += prefix;
                out += "integer: \"";
                r.append(out);
                return out + "\" } units: " + quoted_units(unit) + " }";
            });
        });
    }

    void fraction_units(const fraction::FractionRecipe & reading) const {
        // Worked out once for the reading, outside the unit callback, as it depends only on the
        // number and the text right after it.
        const std::optional<std::string> pressure = blood_pressure(reading);
        // A part of one unit takes its singular: ½ tsk is en halv tesked; so does one and a part:
        // 1½ msk is en och en halv matsked.
        const bool one_and_part = reading.integer == std::optional<std::u32string_view>(U"1");
        // Everything else takes the plural, such as 2½ or 7/4. The test for one and a part
        // compares the written digits, so only "1" itself counts as one.
        units(chars, reading.end, neuter, !reading.below_one() && !one_and_part, [&](const UnitRecipe & unit) {
            sink.push(unit.end, reading.weight + unit.weight + WEIGHT, FRACTION_ID, [&] {
                if (pressure) {
                    return "measure { cardinal { integer: \"" + *pressure + "\" } units: " + quoted_units(unit) + " }";
                }
                return "measure { fraction { " + std::string(prefix) + reading.render(neuter) + " } units: " +
                       quoted_units(unit) + " }";
            });
        });
    }

    // A blood pressure before mmHg is read with "över": 120/80 is hundratjugo över åttio.
    std::optional<std::string> blood_pressure(const fraction::FractionRecipe & reading) const {
        // Needs a plain slash form without whole part or sign, then exactly one blank and mmHg. In
        // other cases, or when either number has no cardinal words, the reading stays an ordinary
        // fraction.
        if (reading.integer || !prefix.empty() || !common::starts_with(chars, reading.end, U" mmHg")) {
            return std::nullopt;
        }
        const std::optional<std::string> upper = number::cardinal(reading.numerator.digits());
        const std::optional<std::string> lower = number::cardinal(reading.denominator.digits());
        if (!upper || !lower) {
            return std::nullopt;
        }
        return *upper + " över " + *lower;
    }

    void decimal_units(const decimal::DecimalRecipe & reading) const {
        // Decimals pass `plural` as true whatever their value, so 1,0 takes the plural form of its
        // unit too.
        units(chars, reading.end, neuter, true, [&](const UnitRecipe & unit) {
            sink.push(unit.end, reading.weight + unit.weight + WEIGHT, DECIMAL_ID, [&] {
                return "measure { decimal { " + std::string(prefix) + reading.render() + " } units: " +
                       quoted_units(unit) + " }";
            });
        });
    }

    void fractions(const cardinal::DigitRuns & runs) const {
        const fraction::Callback callback = [this](const fraction::FractionRecipe & reading) { fraction_units(reading); };
        // First the fractions that start at the number itself and have no whole part. The loop
        // below then takes each reading of the number as the whole part of a mixed number.
        fraction::fraction_body(chars, pos, std::nullopt, true, true, &runs, callback);
        for (const cardinal::CardinalRecipe & r : runs) {
            const fraction::IntegerPart integer{chars.substr(pos, r.end - pos), r.weight_adjustment};
            // The slash form needs exactly one blank after the whole part; without it, 13/4 could
            // be split into 1 and 3/4. `marker_possible` is a cheap look ahead that spares the
            // full scan when no slash or fraction character can follow.
            if (common::char_at(chars, r.end) == ' ' && fraction::marker_possible(chars, r.end + 1)) {
                fraction::fraction_body(chars, r.end + 1, integer, true, false, nullptr, callback);
            }
            size_t p = r.end;
            // A fraction character cannot be mistaken for further digits of the whole part, so no
            // blank is needed and several are allowed, up to the bound. Only the fraction
            // characters are asked for here, since slash forms were handled above.
            while (p < chars.size() && text::is_lattice_space(chars[p]) && p - r.end < fraction::MAX_MARKER_LOOKAHEAD) {
                ++p;
            }
            fraction::fraction_body(chars, p, integer, false, true, nullptr, callback);
        }
    }

    void run(const cardinal::DigitRuns & runs, bool fraction_flag) const {
        for (const cardinal::CardinalRecipe & r : runs) {
            cardinal_units(r);
        }
        if (fraction_flag) {
            fractions(runs);
        }
        // A copy, because the decimal scan takes the gender from the runs and the caller reuses
        // the same runs for the next pass.
        cardinal::DigitRuns gendered = runs;
        for (size_t k = 0; k < gendered.size; ++k) {
            gendered.items[k].common = !neuter;
            gendered.items[k].en_million = false;
        }
        decimal::recipes_with_cardinals(chars, pos, gendered, ',',
                                        [this](const decimal::DecimalRecipe & reading) { decimal_units(reading); });
        decimal::recipes_with_cardinals(chars, pos, gendered, '.', [this](const decimal::DecimalRecipe & reading) {
            // A point may also group thousands, so the whole span must look like a decimal: 1.5
            // passes and 1.500 does not. The comma readings above need no such test.
            if (period_valid(chars, pos, reading.end)) {
                decimal_units(reading);
            }
        });
    }
};

const text::Table & math_operators() {
    static const text::Table TABLE = common::embedded_table("sv-math-operators.tsv");
    return TABLE;
}

const text::Table & greek_small() {
    static const text::Table TABLE = common::embedded_table("sv-greek-small.tsv");
    return TABLE;
}

const text::Table & greek_capital() {
    static const text::Table TABLE = common::embedded_table("sv-greek-capital.tsv");
    return TABLE;
}

// One term of an arithmetic statement: a number, a letter or a Greek letter.
struct MathTerm {
    // Just one of number, letter and Greek letter is filled, and `render` tests them in that
    // order, so a Greek term must leave `letter` at 0. Letters and Greek letters weigh nothing; a
    // number brings its own weight.
    std::optional<cardinal::CardinalRecipe> number;
    char32_t                                letter = 0;
    std::string_view                        greek;
    bool                                    capital = false;
    size_t                                  end = 0;
    int64_t                                 weight = 0;

    void render(std::string & out) const {
        if (number) {
            number->append(out);
        } else if (letter != 0) {
            text::append_utf8(out, letter);
        } else {
            // `capital` has an effect only for a Greek letter, where it puts "stort " before the
            // name.
            out += capital ? "stort " : "";
            out += greek;
        }
    }
};

template <class Visit>
void number_terms(std::u32string_view chars, size_t pos, Visit && visit) {
    for (const cardinal::CardinalRecipe & r : cardinal::digit_runs(chars, pos, false, true)) {
        visit(MathTerm{r, 0, {}, false, r.end, r.weight_adjustment});
    }
}

template <class Visit>
void letter_term(std::u32string_view chars, size_t pos, Visit && visit) {
    if (pos < chars.size() && is_swedish_letter(chars[pos])) {
        visit(MathTerm{std::nullopt, chars[pos], {}, false, pos + 1, 0});
    }
}

template <class Visit>
void greek_terms(std::u32string_view chars, size_t pos, Visit && visit) {
    for (const bool capital : {false, true}) {
        for (const text::PrefixMatch & match : (capital ? greek_capital() : greek_small()).prefix_matches(chars, pos)) {
            visit(MathTerm{std::nullopt, 0, match.row->value, capital, match.end, 0});
        }
    }
}

std::string math_text(const std::string & spoken) {
    // The word "math" in the units field is a marker: `verbalize_measure` recognises it and speaks
    // only the cardinal, which holds the whole statement already in words.
    return "measure { units: \"math\" cardinal { integer: \"" + spoken + "\" } preserve_order: true }";
}

// The statements that begin with the term `x`, read from `p` (after it or its blank). After a
// sign, x and a glued slash are a fraction of a sum: 3/4 + 1/4 = 1.
void classify_math(std::u32string_view chars, Sink & sink, const MathTerm & x, size_t p, bool after_sign) {
    // Handles two shapes, each with its own id: first "x operator y = z", then below "x = a
    // operator b". `p` stands where an operator or an equals sign must begin, and the caller tries
    // it both with and without a blank after the first term.
    if (sink.collecting() || sink.id() == MATH_RESULT_ID) {
        for (const text::PrefixMatch & op : math_operators().prefix_matches(chars, p)) {
            const size_t o = op.end;
            if (after_sign && p == x.end && chars[p] == '/') {
                continue;
            }
            const std::string_view word = op.row->value;
            // Reads the second operand at `s`, then an equals sign that may have one blank on
            // either side, then the result. The operand must be a number, while the result may
            // also be a letter or a Greek letter. Without an equals sign nothing is pushed, so a
            // bare 3 + 4 gives no statement here.
            const auto operand = [&](size_t s, std::string_view joiner) {
                number_terms(chars, s, [&](const MathTerm & y) {
                    size_t r = 0;
                    if (common::char_at(chars, y.end) == '=') {
                        r = y.end + 1;
                    } else if (common::starts_with(chars, y.end, U" =")) {
                        r = y.end + 2;
                    } else {
                        return;
                    }
                    for (size_t at = r; at <= r + 1 && at < chars.size(); ++at) {
                        if (at == r + 1 && chars[r] != ' ') {
                            break;
                        }
                        const auto result = [&](const MathTerm & z) {
                            sink.push(z.end, x.weight + y.weight + z.weight + WEIGHT, MATH_RESULT_ID, [&] {
                                std::string spoken;
                                x.render(spoken);
                                spoken += ' ';
                                spoken += word;
                                spoken += joiner;
                                y.render(spoken);
                                spoken += " är ";
                                z.render(spoken);
                                return math_text(spoken);
                            });
                        };
                        number_terms(chars, at, result);
                        letter_term(chars, at, result);
                        greek_terms(chars, at, result);
                    }
                });
            };
            operand(o, " ");
            if (common::char_at(chars, o) == ' ') {
                operand(o + 1, " ");
            }
            if (o < chars.size() && is_swedish_letter(chars[o])) {
                std::string joiner;
                text::append_utf8(joiner, chars[o]);
                operand(o + 1, joiner);
            }
        }
    }
    // The second shape has its own test on the sink, so a sink that seeks only this id skips the
    // block above and still gets here.
    if (common::char_at(chars, p) != '=' || !(sink.collecting() || sink.id() == MATH_EQUATION_ID)) {
        return;
    }
    for (size_t q = p + 1; q <= p + 2 && q < chars.size(); ++q) {
        if (q == p + 2 && chars[p + 1] != ' ') {
            break;
        }
        // For x = 3 + 4 the caller's term is the letter x, `a` is 3 and `b` is 4, and the spoken
        // text is x, "är", the first number, the operator's word and the second number. Each gap
        // may hold one blank or none. `a` may be a number or a letter, `b` only a number.
        const auto first_operand = [&](const MathTerm & a) {
            for (size_t from = a.end; from <= a.end + 1 && from < chars.size(); ++from) {
                if (from == a.end + 1 && chars[a.end] != ' ') {
                    break;
                }
                for (const text::PrefixMatch & op : math_operators().prefix_matches(chars, from)) {
                    for (size_t s = op.end; s <= op.end + 1 && s < chars.size(); ++s) {
                        if (s == op.end + 1 && chars[op.end] != ' ') {
                            break;
                        }
                        number_terms(chars, s, [&](const MathTerm & b) {
                            sink.push(b.end, x.weight + a.weight + b.weight + WEIGHT, MATH_EQUATION_ID, [&] {
                                std::string spoken;
                                x.render(spoken);
                                spoken += " är ";
                                a.render(spoken);
                                spoken += ' ';
                                spoken += op.row->value;
                                spoken += ' ';
                                b.render(spoken);
                                return math_text(spoken);
                            });
                        });
                    }
                }
            }
        };
        number_terms(chars, q, first_operand);
        letter_term(chars, q, first_operand);
    }
}

// The statements whose first term starts at `start`.
void math(std::u32string_view chars, size_t start, bool negative, const cardinal::DigitRuns & runs, Sink & sink) {
    // True for a number that continues a sum, one after a sign and a blank. The length test comes
    // first so that the two look-backs stay inside the text.
    const bool after_sign = start >= 2 && chars[start - 1] == ' ' && text::among(U"+-\u2212", chars[start - 2]);
    const auto first_term = [&](const MathTerm & x) {
        classify_math(chars, sink, x, x.end, after_sign);
        if (common::char_at(chars, x.end) == ' ') {
            classify_math(chars, sink, x, x.end + 1, after_sign);
        }
    };
    // The runs begin after the minus sign, and a statement built from them would lose it, so a
    // signed number opens no statement.
    if (!negative) {
        for (const cardinal::CardinalRecipe & r : runs) {
            first_term(MathTerm{r, 0, {}, false, r.end, r.weight_adjustment});
        }
    }
    letter_term(chars, start, first_term);
    greek_terms(chars, start, first_term);
}

// One end of a range: an integer, its fraction digits, and its sign.
struct RangeNumber {
    // The digits after the decimal mark, without the mark itself; empty for an integer. A decimal
    // point is spoken as "komma" just like a comma.
    std::optional<std::u32string_view> fraction;
    cardinal::CardinalRecipe           integer;
    // The sign is kept here because a range is tagged as one piece of spoken text, with no
    // separate negative field.
    bool                               negative = false;

    void render(std::string & out) const {
        if (negative) {
            out += "minus ";
        }
        integer.append(out);
        if (fraction) {
            out += " komma ";
            out += decimal::FractionalRecipe::render(*fraction);
        }
    }
};

// The fraction digits after the decimal mark at `mark` that a range end may take:
// `visit(digits)` for one, two and four digits, and three unless they are 0x0; after a
// point only when the integer has no group blank and not for three digits.
template <class Visit>
void range_fractions(std::u32string_view chars, size_t mark, const cardinal::CardinalRecipe & integer, Visit && visit) {
    // Needs a mark and at least one character after it. Each accepted length is reported on its
    // own, so 2,75 yields "7" and then "75", and the caller computes a different end for each.
    const char32_t c = common::char_at(chars, mark);
    if ((c != ',' && c != '.') || mark + 1 >= chars.size()) {
        return;
    }
    for (size_t n = 1; n <= 4 && mark + n < chars.size() && common::is_ascii_digit(chars[mark + n]); ++n) {
        const std::u32string_view digits = chars.substr(mark + 1, n);
        // Skips only the length of three: after a point those digits may be a group of thousands,
        // as in 1.500, and digits such as 050 are refused after a comma as well. Four digits are
        // still tried afterwards.
        if (n == 3 && (c == '.' || (digits[0] == '0' && digits[1] != '0' && digits[2] == '0'))) {
            continue;
        }
        // This depends on the integer alone, so no other length could pass and the scan stops.
        if (c == '.' && integer.characters.find(U' ') != std::u32string_view::npos) {
            return;
        }
        visit(digits);
    }
}

// The range readings after a first end that stops at `p`.
void classify_ranges(std::u32string_view chars, Sink & sink, bool neuter, size_t p, int64_t first_weight,
                     const RangeNumber & first) {
    // Zero stands for no dash at `p`; otherwise it is the position where the second number begins.
    size_t start = cardinal::range_dash_end(chars, p);
    if (start == 0) {
        return;
    }
    // A hyphen found where the second number should begin is that number's sign, and the digits
    // start one further on.
    const bool negative = common::char_at(chars, start) == '-';
    start += negative ? 1 : 0;
    const auto with_units = [&](const RangeNumber & second, size_t end) {
        units(chars, end, neuter, true, [&](const UnitRecipe & unit) {
            // The weights of both ends and of the unit add up. The unit is looked for only after
            // the second end, in its plural form, and counts for the whole range.
            sink.push(unit.end, first_weight + second.integer.weight_adjustment + unit.weight + WEIGHT, RANGE_ID, [&] {
                std::string out = "measure { cardinal { integer: \"";
                first.render(out);
                out += " till ";
                second.render(out);
                return out + "\" } units: " + quoted_units(unit) + " }";
            });
        });
    };
    // Without a unit a range with a decimal comma reads as well: 1,2–3,4 is ett komma två till tre
    // komma fyra; ranges of integers are the cardinals'.
    const auto bare = [&](const RangeNumber & second, size_t end) {
        // Finds the decimal mark of each end by position. `p` is where the first end stops, so in
        // 1,2–3,4 it is 3, less one digit and the mark gives index 1, the comma. The second end's
        // mark stands where its integer stops.
        const bool comma = (!first.fraction || chars[p - first.fraction->size() - 1] == ',') &&
                           (!second.fraction || chars[second.integer.end] == ',');
        // Pushed only in the neuter pass: no unit is involved, so the other pass would repeat the
        // range with "en". Both ends as integers are refused here.
        if (!neuter || (!first.fraction && !second.fraction) || !comma) {
            return;
        }
        sink.push(end, first_weight + second.integer.weight_adjustment + WEIGHT, RANGE_ID, [&] {
            std::string out = "cardinal { integer: \"";
            first.render(out);
            out += " till ";
            second.render(out);
            return out + "\" }";
        });
    };
    // The second end gets the gender of the pass through this call, to agree with the first end,
    // whose gender `measure_ranges` sets.
    for (const cardinal::CardinalRecipe & integer : cardinal::digit_runs(chars, start, !neuter, true)) {
        with_units(RangeNumber{std::nullopt, integer, negative}, integer.end);
        bare(RangeNumber{std::nullopt, integer, negative}, integer.end);
        range_fractions(chars, integer.end, integer, [&](std::u32string_view digits) {
            // The extra 1 is the decimal mark, which `digits` leaves out.
            with_units(RangeNumber{digits, integer, negative}, integer.end + 1 + digits.size());
            bare(RangeNumber{digits, integer, negative}, integer.end + 1 + digits.size());
        });
    }
}

// The ranges that begin with the number at `pos`.
void measure_ranges(std::u32string_view chars, size_t start, size_t pos, const cardinal::DigitRuns & runs, Sink & sink) {
    // A cheap test before the costly readings: passes over everything a first number may contain
    // and requires a dash right there. In "10-20 kg" it stops at the hyphen; in "10 kg" it stops
    // at the k and returns. When the bound is reached the character there is tested in the same
    // way.
    size_t i = pos;
    while (i < chars.size() && i - pos < MAX_RANGE_SCAN &&
           (common::is_ascii_digit(chars[i]) || chars[i] == ' ' || chars[i] == ',' || chars[i] == '.')) {
        ++i;
    }
    // A number signed with U+2212 starts no range; one signed with a hyphen does, and its first
    // end is negative.
    if (!is_dash(common::char_at(chars, i)) || chars[start] == 0x2212) {
        return;
    }
    const bool negative = chars[start] == '-';
    for (const bool neuter : {false, true}) {
        // Taken by value, since the gender is changed while the runs stay in use for the other
        // pass.
        for (cardinal::CardinalRecipe r : runs) {
            r.common = !neuter;
            classify_ranges(chars, sink, neuter, r.end, r.weight_adjustment, RangeNumber{std::nullopt, r, negative});
            range_fractions(chars, r.end, r, [&](std::u32string_view digits) {
                const size_t end = r.end + 1 + digits.size();
                // Points face the same test as single decimals, counted from the first digit;
                // commas need none.
                if (chars[r.end] == '.' && !period_valid(chars, pos, end)) {
                    return;
                }
                classify_ranges(chars, sink, neuter, end, r.weight_adjustment, RangeNumber{digits, r, negative});
            });
        }
    }
}

// A unit after "/" or "per" and no number.
void per_units(std::u32string_view chars, size_t start, Sink & sink) {
    // `q` becomes the start of the unit: past the slash and one blank if there is one, or past
    // "per" and its blank. The caller has made sure that `start` lies inside the text.
    size_t q = 0;
    if (chars[start] == '/') {
        q = start + (start + 1 < chars.size() && text::is_lattice_space(chars[start + 1]) ? 2 : 1);
    } else if (common::starts_with(chars, start, U"per ")) {
        q = start + 4;
    } else {
        return;
    }
    // Only the common table is searched. The integer "-" written below is a marker for no number,
    // on which `verbalize_measure` returns the units text alone.
    match_units(chars, q, false, [&](const text::Row & row, size_t end) {
        sink.push(end, row.weight + WEIGHT, PER_UNIT_ID, [&] {
            return "measure { cardinal { integer: \"-\" } units: \"per" + std::string(common::NBSP) +
                   common::nbsp_for_blanks(row.value) + "\" preserve_order: true }";
        });
    });
}

std::string decimal_measure(const decimal::DecimalRecipe & reading, std::string_view units_text) {
    return "measure { decimal { " + reading.render() + " } units: \"" + std::string(units_text) + "\" }";
}

void suffixed_decimal(std::u32string_view chars, const decimal::DecimalRecipe & reading, Sink & sink) {
    const size_t e = reading.end;
    const int64_t weight = reading.weight + WEIGHT;
    const char32_t first = common::char_at(chars, e), second = common::char_at(chars, e + 1);
    // The letters must be capitals glued to the decimal, as in 101,5FM.
    if ((first == 'A' || first == 'F') && second == 'M') {
        const std::string_view units_text = first == 'A' ? "AM" : "FM";
        sink.push(e + 2, weight, AM_FM_ID, [&] { return decimal_measure(reading, units_text); });
    }
    // The two readings have the same end and weight and differ only in their id and units text.
    if (first == 'x' || first == 'X') {
        sink.push(e + 1, weight, TIMES_SIGN_ID, [&] { return decimal_measure(reading, "x"); });
        sink.push(e + 1, weight, TIMES_WORD_ID, [&] { return decimal_measure(reading, " times"); });
    }
    if (first == '-') {
        // `k` is the end of the word, one past its last letter. A reading is pushed at every
        // letter, so 2,5-liters gives "l", "li" and so on up to "liters". The hyphen is consumed
        // but not put in the units text.
        for (size_t k = e + 2; k <= chars.size() && is_swedish_letter(chars[k - 1]); ++k) {
            sink.push(k, weight, HYPHEN_WORD_ID, [&] {
                std::string word;
                common::append_chars(word, chars.substr(e + 1, k - e - 1));
                return decimal_measure(reading, word);
            });
        }
    }
}

void prefixed_decimal(std::u32string_view chars, size_t start, size_t h, Sink & sink) {
    const cardinal::DigitRuns runs = cardinal::digit_runs(chars, h + 1, false, false);
    decimal::recipes_with_cardinals(chars, h + 1, runs, ',', [&](const decimal::DecimalRecipe & reading) {
        sink.push(reading.end, reading.weight + WEIGHT, LETTER_PREFIX_ID, [&] {
            std::string letters;
            // Takes the letters with their hyphen. As units is the first field and
            // `preserve_order` is set, the verbalizer puts them before the number.
            common::append_chars(letters, chars.substr(start, h + 1 - start));
            return "measure { units: \"" + letters + "\" decimal { " + reading.render() + " } preserve_order: true }";
        });
    });
}

// True for a collecting sink, or when the sought id lies in the range, both bounds included.
bool seeks(const Sink & sink, int32_t first, int32_t last) {
    return sink.collecting() || (sink.id() >= first && sink.id() <= last);
}

}  // namespace

const text::Table & units_common() {
    static const text::Table TABLE = common::embedded_table("sv-units.tsv");
    return TABLE;
}

const text::Table & units_neuter() {
    static const text::Table TABLE = common::embedded_table("sv-units-neuter.tsv");
    return TABLE;
}

const text::Table & unit_plurals() {
    static const text::Table TABLE = common::embedded_table("sv-unit-plurals.tsv");
    return TABLE;
}

// Lets a caller without a gender of its own get the readings of both tables, the common one first.
void plural_units(std::u32string_view chars, size_t start, const std::function<void(const UnitRecipe &)> & callback) {
    units(chars, start, false, true, callback);
    units(chars, start, true, true, callback);
}

// Non-breaking spaces hold the parts together, so the units text has no ordinary blank between
// them. With no counted unit the text starts at "per"; with neither part nothing is added.
void UnitRecipe::append(std::string & out) const {
    if (unit) {
        out += common::nbsp_for_blanks(*unit);
    }
    if (per) {
        if (unit) {
            out += common::NBSP;
        }
        out += "per";
        out += common::NBSP;
        out += common::nbsp_for_blanks(*per);
    }
}

// Accepts digits with exactly one point inside, not first or last and not followed by exactly
// three digits. So 1.5 and 1.2500 pass, while 1.500, .5 and 5. fail; 1.2.3 fails because the
// second point is no digit. `start` must not lie beyond the end of the text.
bool period_valid(std::u32string_view chars, size_t start, size_t end) {
    const std::u32string_view span = chars.substr(start, end - start);
    const size_t stop = span.find(U'.');
    if (stop == std::u32string_view::npos || stop == 0 || span.size() - stop - 1 == 3 || span.size() == stop + 1) {
        return false;
    }
    for (size_t i = 0; i < span.size(); ++i) {
        if (i != stop && !common::is_ascii_digit(span[i])) {
            return false;
        }
    }
    return true;
}

void classify(std::u32string_view chars, size_t start, Sink & sink) {
    if (start >= chars.size()) {
        return;
    }
    // `pos` skips the sign and may equal the length of the text when the sign is its last
    // character; the gate below checks for that before reading.
    const bool negative = chars[start] == '-' || chars[start] == 0x2212;
    const size_t pos = start + (negative ? 1 : 0);
    if (seeks(sink, MATH_RESULT_ID, MATH_EQUATION_ID)) {
        const cardinal::DigitRuns runs = cardinal::digit_runs(chars, pos, false, true);
        math(chars, start, negative, runs, sink);
    }
    if (seeks(sink, PER_UNIT_ID, PER_UNIT_ID)) {
        per_units(chars, start, sink);
    }
    // Stops early at positions where no number can begin. The comma is let through for decimals
    // without an integer part, and the fraction characters because ½ stands without digits.
    const bool gate = pos < chars.size() && (common::is_ascii_digit(chars[pos]) || chars[pos] == ',' ||
                                             !fraction::vulgar_fractions().prefix_matches(chars, pos).empty());
    if (gate) {
        const cardinal::DigitRuns runs = cardinal::runs_with_points(chars, pos, false, true);
        // Worked out once for both gender passes. It is false when the sink seeks another id, or
        // when no slash or fraction character can follow, which saves the fraction scan.
        const bool fraction_flag = seeks(sink, FRACTION_ID, FRACTION_ID) && fraction::marker_possible(chars, pos);
        if (seeks(sink, RANGE_ID, RANGE_ID)) {
            measure_ranges(chars, start, pos, runs, sink);
        }
        // One sought id in this group runs the whole pass, so cardinals and decimals are pushed
        // side by side under their own ids.
        if (seeks(sink, CARDINAL_ID, DECIMAL_ID)) {
            for (const bool neuter : {false, true}) {
                Pass{chars, sink, pos, neuter, negative ? NEGATIVE_PREFIX : ""}.run(runs, fraction_flag);
            }
        }
        // `decimal_measure` writes no sign, so a negative number is kept out; that also means
        // `start` is the first character of the number.
        if (!negative && seeks(sink, AM_FM_ID, HYPHEN_WORD_ID)) {
            decimal::recipes_with_cardinals(chars, start, cardinal::digit_runs(chars, start, false, false), ',',
                                            [&](const decimal::DecimalRecipe & reading) {
                                                suffixed_decimal(chars, reading, sink);
                                            });
        }
    }
    if (seeks(sink, LETTER_PREFIX_ID, LETTER_PREFIX_ID)) {
        // Counts the letters up to the bound. A longer run stops on a letter and not on the
        // hyphen, so the test below refuses it, as it does a hyphen without letters before it or
        // without text after it.
        size_t h = start;
        while (h < chars.size() && is_swedish_letter(chars[h]) && h - start < MAX_PREFIX_LETTERS) {
            ++h;
        }
        if (start < h && h + 1 < chars.size() && chars[h] == '-') {
            prefixed_decimal(chars, start, h, sink);
        }
    }
}

}  // namespace talvex_textnorm::lang::sv::measure

namespace talvex_textnorm::lang::sv {

// Gives no words when there is no units field or when the number's own verbalizer gives none. The
// order of the fields matters, since it decides whether the units may come first.
std::optional<std::string> verbalize_measure(const tag::FieldList & fields) {
    std::optional<std::string_view> units;
    // Holds the first dictionary found for each class, with the same index as in `CLASSES`.
    // Cardinal is tried before decimal and decimal before fraction if several are present.
    const tag::FieldList * number[3] = {nullptr, nullptr, nullptr};
    constexpr std::string_view CLASSES[3] = {"cardinal", "decimal", "fraction"};
    bool preserve = false;
    for (const tag::Field & field : fields) {
        if (!units && field.key == "units" && field.value.kind == tag::Value::Kind::String) {
            units = field.value.text;
        }
        // The presence of the key is enough; its value is not read.
        preserve = preserve || field.key == "preserve_order";
        for (size_t k = 0; k < 3; ++k) {
            if (number[k] == nullptr && field.key == CLASSES[k] && field.value.kind == tag::Value::Kind::Dict) {
                number[k] = &field.value.dict;
            }
        }
    }
    if (!units) {
        return std::nullopt;
    }
    // Both signs are needed: units as the very first field and `preserve_order` somewhere. A "per"
    // reading has the key too, but its units come after the cardinal.
    const bool units_first = !fields.empty() && fields[0].key == "units" && preserve;
    const auto join = [&](const std::optional<std::string> & words, bool ordered) -> std::optional<std::string> {
        if (!words) {
            return std::nullopt;
        }
        if (ordered && units_first) {
            return std::string(*units) + " " + *words;
        }
        return *words + " " + std::string(*units);
    };
    if (number[0] != nullptr) {
        // The cardinal already holds the whole statement, so the marker word must not be spoken.
        if (*units == "math") {
            return verbalize_cardinal(*number[0]);
        }
        for (const tag::Field & field : *number[0]) {
            if (field.key == "integer" && field.value.kind == tag::Value::Kind::String) {
                // The marker for a "per" unit with no number: the units are the whole text. Only
                // the first integer field with a text value is looked at.
                if (field.value.text == "-") {
                    return std::string(*units);
                }
                break;
            }
        }
        return join(verbalize_cardinal(*number[0]), true);
    }
    if (number[1] != nullptr) {
        return join(verbalize_decimal(*number[1]), true);
    }
    if (number[2] != nullptr) {
        // Fractions keep the number before the units even when the fields ask for the other order.
        return join(verbalize_fraction(*number[2]), false);
    }
    return std::string(*units);
}

}  // namespace talvex_textnorm::lang::sv
