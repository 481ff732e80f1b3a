/*
 * Finds measure readings at one start position: a number with a unit, a number with a multiplier
 * sign or letter code, a letter code before a number, a fraction with a unit, and a short
 * equation. Measure::run applies a quick test first, then takes the list built by graph and pushes
 * it to the sink in "measure { ... }" tags. The helpers append to one shared list, and each
 * reading carries the end it reaches, its cost and an id. Look-ahead answers are kept in
 * thread-local memos across the start positions of one text, so reset_memo must run before the
 * first position of a new text.
 */
#include "measure.h"

#include "cardinal.h"
#include "decimals.h"
#include "fraction.h"
#include "ordinal.h"

#include "../first_chars.h"
#include "../graph_utils.h"

#include "../../common.h"

#include <algorithm>

namespace talvex_textnorm::lang::es::taggers::measure {

namespace {

// Added once, in Measure::run. The weights returned by graph and its helpers do not contain it, so
// adding it in a helper as well would count it twice.
constexpr int64_t BASE_WEIGHT = 1080000;
// "1" read "uno" in an expression.
constexpr int64_t UNO_OPERAND_COST = -1000000;

enum LocalId : int32_t {
    DECIMAL_UNIT = 0,
    INTEGER_UNIT = 1,
    INTEGER_CODE = 2,
    CODE_INTEGER = 3,
    DECIMAL_CODE = 4,
    DECIMAL_TIMES = 6,
    INTEGER_TIMES = 7,
    CODE_DECIMAL = 8,
    EQUATION = 9,
    // A base, not a single id: fraction_with_unit adds twice the local id of the fraction, and one
    // more for the plural unit. Local id 1 gives 52 and 53, so ids from 50 upwards belong to
    // fractions.
    FRACTION_UNIT = 50,
};

// The UTF-8 bytes of the no-break space. It joins the words of a compound unit name, as
// spaced_name does for blanks inside a table value.
const char * const NBSP = "\xC2\xA0";

// Loaded on the first call and kept until the program ends, so row pointers taken from its matches
// stay valid.
const text::Table & UNIT() {
    static const text::Table TABLE = common::embedded_table("es-measure-unit.tsv");
    return TABLE;
}
const text::Table & UNIT_COMPLEX() {
    static const text::Table TABLE = common::embedded_table("es-measure-unit-complex.tsv");
    return TABLE;
}
const text::Table & MATH_SYMBOLS() {
    static const text::Table TABLE = common::embedded_table("es-math-symbols.tsv");
    return TABLE;
}

// First characters of whatever may follow a number: five literal marks and the keys of four
// tables. It is a cheap filter in front of the table lookups, so a new table of units or marks
// must be added here too, or unit_starts_at and the quick test will pass over its keys.
const FirstChars & AFTER_NUMBER() {
    static const FirstChars SET = [] {
        std::vector<text::Row> rows = {{"x", "", 0}, {"X", "", 0}, {"-", "", 0}, {"=", "", 0}, {"/", "", 0}};
        for (const text::Table * table : {&UNIT(), &UNIT_COMPLEX(), &MATH_SYMBOLS(), &decimals::QUANTITIES()}) {
            rows.insert(rows.end(), table->rows.begin(), table->rows.end());
        }
        return FirstChars::of_table(rows);
    }();
    return SET;
}

// Lets a start that is neither a digit nor a minus through the quick test, and counts fraction
// characters as part of the run in fraction_with_unit.
const FirstChars & FRACTION_FIRST() {
    static const FirstChars SET = FirstChars::of_table(fraction::FRACTION_SYMBOLS().rows);
    return SET;
}

// False past the end, so callers may probe the next position without a length check of their own.
bool digit_at(std::u32string_view chars, size_t i) {
    return i < chars.size() && cardinal::is_digit(chars[i]);
}

bool char_at(std::u32string_view chars, size_t i, char32_t c) {
    return i < chars.size() && chars[i] == c;
}

// Accented letters and symbols such as "°" are not letters here. Callers narrow an accepted
// character to one char, which loses nothing only because the range is ASCII.
bool is_ascii_letter(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool has_key_at(const text::Table & table, std::u32string_view chars, size_t p) {
    return p < chars.size() && !table.prefix_matches(chars, p).empty();
}

// Walks over the text being tagged that go on until a position decides them: each position
// a walk passes has the answer of the walk that starts there, so the answers are kept and
// the walks from every start of one text pass each position once.
class WalkMemo {
public:
    // One slot more than the text has characters, because the position at the very end can decide
    // a walk as well. A slot of -1 means that no walk has passed there yet.
    void reset(std::u32string_view chars) {
        text_ = chars.data();
        ahead_.assign(chars.size() + 1, -1);
    }
    // `decide(i)` is 1 or 0 when position i (up to the length) decides the walk, -1 when
    // the walk goes on to i + 1.
    template <class Decide>
    bool walk(std::u32string_view chars, size_t pos, Decide decide) {
        // The text is recognised by address and length, not by content, so another text in the
        // same buffer needs a reset first. For a text that was not given to reset, the walk still
        // works but keeps nothing.
        const bool kept = text_ == chars.data() && ahead_.size() == chars.size() + 1;
        int8_t answer = 0;
        size_t i = pos;
        for (; i <= chars.size(); ++i) {
            answer = kept ? ahead_[i] : -1;
            if (answer < 0) {
                answer = decide(i);
            }
            if (answer >= 0) {
                break;
            }
        }
        if (kept) {
            // Writes the answer to the whole stretch just walked: a walk from 3 decided at 7 fills
            // slots 3 to 7, and a later start at 5 stops at once. The minimum keeps the range
            // inside the vector when the loop ran past the last position.
            std::fill(ahead_.begin() + static_cast<std::ptrdiff_t>(pos),
                      ahead_.begin() + static_cast<std::ptrdiff_t>(std::min(i + 1, ahead_.size())), answer);
        }
        return answer == 1;
    }

private:
    // Kept for comparison only and never read through.
    const char32_t *    text_ = nullptr;
    std::vector<int8_t> ahead_;  // -1 while not known
};

// Whether an "=" follows over expression characters; whether a unit starts within the
// run of fraction characters.
thread_local WalkMemo EQUATION_AHEAD;
// Each question has a memo of its own, since a stored answer is valid for one decide rule only.
// That rule may depend on the position alone, never on where the walk began.
thread_local WalkMemo UNIT_AHEAD;
// Whether a unit, quantity or mark may follow within the run of number characters.
thread_local WalkMemo AFTER_NUMBER_AHEAD;

// Returns `p` unchanged when no blank stands there or when it is past the end.
size_t skip_blanks(std::u32string_view chars, size_t p) {
    while (p < chars.size() && text::is_lattice_space(chars[p])) {
        ++p;
    }
    return p;
}

std::string spaced_name(std::string_view name) {
    return common::nbsp_for_blanks(name);
}

std::string units_tag(std::string_view name) {
    std::string out;
    common::field(out, "units", spaced_name(name));
    return out;
}

// Looks in both gender tables: a name listed in both gives readings from both, and a name in
// neither gives none, which makes units drop the plural reading. The views point into the static
// tables.
std::vector<std::pair<std::string_view, int64_t>> plural(std::string_view name) {
    std::vector<std::pair<std::string_view, int64_t>> out;
    for (const text::Table * table : {&PLURAL_FEM(), &PLURAL_MASC()}) {
        for (const text::Row & row : table->exact(name)) {
            out.emplace_back(row.value, row.weight);
        }
    }
    return out;
}

// The set of first characters is asked first to save lookups at most positions. A slash counts
// when a simple unit follows it, as in "/h".
bool unit_starts_at(std::u32string_view chars, size_t u) {
    if (u >= chars.size() || !AFTER_NUMBER().contains(chars[u])) {
        return false;
    }
    return has_key_at(UNIT(), chars, u) || has_key_at(UNIT_COMPLEX(), chars, u) ||
           (chars[u] == '/' && has_key_at(UNIT(), chars, u + 1));
}

// Whether a unit may start at `from` or after the blanks that follow it.
bool unit_near(std::u32string_view chars, size_t from) {
    // Tries each position from `from` to the first non-blank: for "5  km" and `from` 1 these are
    // 1, 2 and 3. This is only a gate, and units decides what is really read.
    const size_t last = skip_blanks(chars, from);
    for (size_t u = from; u <= last; ++u) {
        if (unit_starts_at(chars, u)) {
            return true;
        }
    }
    return false;
}

std::string decimal_fields(std::u32string_view chars, const decimals::Dec & d, size_t start) {
    std::string out;
    out.reserve(96);
    d.write(chars, start, out);
    return out;
}

// The number words of chars[start, end) under the grouping rule, or nothing.
std::optional<cardinal::Reading> number_words(std::u32string_view chars, size_t start, size_t end) {
    const std::optional<std::string> digits = cardinal::filter_punctuation(chars.substr(start, end - start));
    return digits ? cardinal::number(*digits) : std::nullopt;
}

// Whether "ha" at [p, end) is the verb before its past participle: "el 5 ha salido", "ha
// hecho".
bool verb_ha(std::u32string_view chars, size_t p, size_t end) {
    // Only an exact "ha" followed by a plain space can be the verb; at the end of the text or
    // before punctuation it stays a unit.
    if (chars.substr(p, end - p) != U"ha" || !char_at(chars, end, ' ')) {
        return false;
    }
    size_t e = end + 1;
    while (e < chars.size() && common::is_alphabetic(chars[e])) {
        ++e;
    }
    const std::u32string_view word = chars.substr(end + 1, e - end - 1);
    const auto ends = [&](std::u32string_view tail) {
        // At least two characters must stand before the tail. "hecho" has two before "cho" and
        // counts, while "uso" has one before "so" and does not.
        return word.size() > tail.size() + 1 && word.substr(word.size() - tail.size()) == tail;
    };
    return ends(U"ado") || ends(U"ido") || ends(U"ído") || ends(U"to") || ends(U"cho") || ends(U"so");
}

}  // namespace

// This table also settles gender: unit_name calls a name feminine when it has a row here, even if
// it is asked for the singular.
const text::Table & PLURAL_FEM() {
    static const text::Table TABLE = common::embedded_table("es-measure-plural-fem.tsv");
    return TABLE;
}

const text::Table & PLURAL_MASC() {
    static const text::Table TABLE = common::embedded_table("es-measure-plural-masc.tsv");
    return TABLE;
}

// Gives a single answer, the longest key that ends before a non-alphanumeric character and, for
// the plural, has a plural form. Units that begin with a symbol, such as "%", are refused at the
// start.
std::optional<UnitName> unit_name(std::u32string_view chars, size_t p, bool plural_form) {
    if (p >= chars.size() || !is_ascii_letter(chars[p])) {
        return std::nullopt;
    }
    std::optional<UnitName> found;
    for (const text::PrefixMatch & m : UNIT().prefix_matches(chars, p)) {
        // Requiring a strictly larger end lets the first row win among keys of equal length.
        if (common::is_alphanumeric(common::char_at(chars, m.end)) || (found && found->end >= m.end)) {
            continue;
        }
        const text::RowRange feminine = PLURAL_FEM().exact(m.row->value);
        const text::RowRange masculine = PLURAL_MASC().exact(m.row->value);
        const bool is_feminine = !feminine.empty();
        if (plural_form && (is_feminine ? feminine : masculine).empty()) {
            continue;
        }
        // Takes the first plural row only and leaves out its weight, whereas units offers each
        // plural row with its cost.
        const std::string name = plural_form ? (*(is_feminine ? feminine : masculine).begin()).value : m.row->value;
        found = UnitName{name, is_feminine, m.end};
    }
    return found;
}

// Returns matches of every length, without the word-end check of unit_name. An engaged `compound`
// turns on compounds with "/" and phrase units, and its value only picks singular or plural for
// the phrase units; `plural_form` governs the simple unit and the part before a slash.
std::vector<Reading> units(std::u32string_view chars, size_t p, bool plural_form, std::optional<bool> compound) {
    std::vector<Reading> simple;
    for (const text::PrefixMatch & m : UNIT().prefix_matches(chars, p)) {
        // An inch mark stands right after its number and closes no quotation: 6,1", dijo "3".
        if (chars[p] == '"' && (p == 0 || !cardinal::is_digit(chars[p - 1]) || common::quote_open(chars, p))) {
            continue;
        }
        // "ha" before a participle is skipped as a verb, and the key "K" is accepted only where
        // kelvin_at agrees.
        if (verb_ha(chars, p, m.end) || (m.row->key == "K" && !common::kelvin_at(chars, p))) {
            continue;
        }
        if (plural_form) {
            for (const auto & [name, w] : plural(m.row->value)) {
                simple.push_back({std::string(name), m.end, m.row->weight + w, 0});
            }
        } else {
            simple.push_back({m.row->value, m.end, m.row->weight, 0});
        }
    }
    // A copy, because compounds are built by walking `simple` while `names` grows. Appending to
    // the list being walked would invalidate the loop.
    std::vector<Reading> names = simple;
    if (compound) {
        for (const Reading & s : simple) {
            if (!char_at(chars, s.end, '/')) {
                continue;
            }
            // The unit after the slash keeps its singular table value, so in "90 km/h" only the
            // part before the slash becomes plural. The costs of both rows are added up.
            for (const text::PrefixMatch & m : UNIT().prefix_matches(chars, s.end + 1)) {
                names.push_back({s.text + NBSP + "por" + NBSP + m.row->value, m.end, s.weight + m.row->weight, 0});
            }
        }
        // A slash straight after the number, as in "20 /h", gives "por" and the unit without a
        // first unit.
        if (char_at(chars, p, '/')) {
            for (const text::PrefixMatch & m : UNIT().prefix_matches(chars, p + 1)) {
                names.push_back({std::string("por") + NBSP + m.row->value, m.end, m.row->weight, 0});
            }
        }
        for (const text::PrefixMatch & m : UNIT_COMPLEX().prefix_matches(chars, p)) {
            if (*compound) {
                for (const auto & [name, w] : plural(m.row->value)) {
                    names.push_back({std::string(name), m.end, m.row->weight + w, 0});
                }
            } else {
                names.push_back({m.row->value, m.end, m.row->weight, 0});
            }
        }
    }
    // The tag is wrapped around the names last, since the compounds above need the bare text of
    // the simple units.
    for (Reading & r : names) {
        r.text = units_tag(r.text);
    }
    return names;
}

// The result always holds `p` itself, so it is never empty: "5  km" from 1 gives 1, 2 and 3.
std::vector<size_t> ws_then(std::u32string_view chars, size_t p) {
    std::vector<size_t> out = {p};
    while (p < chars.size() && text::is_lattice_space(chars[p])) {
        out.push_back(++p);
    }
    return out;
}

// A letter is a variable of one character at no cost. Digits give a reading for each group end
// that number_words accepts, and the end of the text gives none, which is what stops chain.
std::vector<Reading> math_numbers(std::u32string_view chars, size_t p) {
    std::vector<Reading> out;
    if (p >= chars.size()) {
        return out;
    }
    if (!cardinal::is_digit(chars[p])) {
        if (is_ascii_letter(chars[p])) {
            out.push_back({std::string(1, static_cast<char>(chars[p])), p + 1, 0, 0});
        }
        return out;
    }
    for (size_t e : cardinal::group_ends(chars, p)) {
        const std::optional<cardinal::Reading> r = number_words(chars, p, e);
        if (!r) {
            continue;
        }
        // Both "uno" and "un" are offered with the same end. The large negative cost makes "uno"
        // the cheaper of the two, while "un" stays available.
        if (r->words == "un") {
            out.push_back({"uno", e, r->cost + UNO_OPERAND_COST, 0});
        }
        out.push_back({r->words, e, r->cost, 0});
    }
    return out;
}

// Grows expressions in rounds: each round adds one operator and one operand to the results of the
// round before. For "a+b+c" and the operand "a" the result holds "a", then "a+b", then "a+b+c". It
// ends because each added operand moves the end forward.
std::vector<Reading> chain(std::u32string_view chars, std::vector<Reading> operands) {
    std::vector<Reading> result = operands;
    std::vector<Reading> current = std::move(operands);
    while (!current.empty()) {
        std::vector<Reading> next;
        for (const Reading & l : current) {
            // One plain space at most is allowed on either side of an operator; a second one ends
            // the expression there.
            std::vector<size_t> at = {l.end};
            if (char_at(chars, l.end, ' ')) {
                at.push_back(l.end + 1);
            }
            for (size_t o : at) {
                if (o >= chars.size()) {
                    continue;
                }
                for (const text::PrefixMatch & m : MATH_SYMBOLS().prefix_matches(chars, o)) {
                    std::vector<size_t> right = {m.end};
                    if (char_at(chars, m.end, ' ')) {
                        right.push_back(m.end + 1);
                    }
                    for (size_t q : right) {
                        for (const Reading & r : math_numbers(chars, q)) {
                            next.push_back({l.text + " " + m.row->value + " " + r.text, r.end,
                                            l.weight + m.row->weight + r.weight, 0});
                        }
                    }
                }
            }
        }
        // The copy into `result` must come before the move, which leaves `next` without its
        // content.
        result.insert(result.end(), next.begin(), next.end());
        current = std::move(next);
    }
    return result;
}

namespace {

// Appends "<head> <unit>" readings for the units at each of `starts`.
void add_units(std::u32string_view chars, const std::vector<size_t> & starts, const std::string & head,
               int64_t weight, bool plural_form, std::optional<bool> compound, int32_t id,
               std::vector<Reading> & out) {
    for (size_t p : starts) {
        for (const Reading & u : units(chars, p, plural_form, compound)) {
            out.push_back({head + " " + u.text, u.end, weight + u.weight, id});
        }
    }
}

// The letter codes after a hyphen at `h`: each end after one more ASCII letter.
std::vector<size_t> letter_code_ends(std::u32string_view chars, size_t h) {
    std::vector<size_t> ends;
    // Offers each prefix of the code, not just the whole: in "5-ab" with the hyphen at 1 the ends
    // are 3 and 4.
    for (size_t i = h + 1; i < chars.size() && is_ascii_letter(chars[i]); ++i) {
        ends.push_back(i + 1);
    }
    return ends;
}

std::string piece(std::u32string_view chars, size_t from, size_t to) {
    return text::encode_utf8(chars.substr(from, to - from));
}

// A decimal takes its unit in the plural. The gate looks over any run of blanks, but a unit is
// then read only right after the number or after one plain space.
void decimal_with_unit(std::u32string_view chars, size_t i, const std::string & sign, std::vector<Reading> & out) {
    for (const decimals::Dec & d : *decimals::wo_negative(chars, i)) {
        if (!unit_near(chars, d.end)) {
            continue;
        }
        const std::string head = "decimal { " + sign + decimal_fields(chars, d, i) + " preserve_order: true }";
        std::vector<size_t> starts = {d.end};
        if (char_at(chars, d.end, ' ')) {
            starts.push_back(d.end + 1);
        }
        add_units(chars, starts, head, d.weight, true, true, DECIMAL_UNIT, out);
    }
}

// All group ends are tested for a nearby unit before any number words are made, so a plain number
// in running text costs little.
void integer_with_unit(std::u32string_view chars, size_t i, const std::string & sign, std::vector<Reading> & out) {
    const std::vector<size_t> ends = cardinal::group_ends(chars, i);
    bool gate = false;
    for (size_t e : ends) {
        gate = gate || unit_near(chars, e);
    }
    if (!gate) {
        return;
    }
    for (size_t e : ends) {
        const std::optional<cardinal::Reading> r = number_words(chars, i, e);
        // A small number before a bare degree sign is an ordinal: el 3° piso.
        const bool ordinal_degree =
            sign.empty() && char_at(chars, e, U'°') && !(e + 1 < chars.size() && is_ascii_letter(chars[e + 1])) &&
            ordinal::degree_sign_ordinal(text::encode_utf8(chars.substr(i, e - i)), chars, i, e + 1);
        // The ordinal rule applies only without a sign and when no ASCII letter follows the degree
        // sign, so "3°C" keeps its measure reading while "3°" before a noun may lose it.
        if (!r || ordinal_degree) {
            continue;
        }
        std::string head = "cardinal { " + sign;
        common::field(head, "integer", r->words);
        head += " }";
        // Only a lone "1" is singular: in "1.000" the end is not one past the start, and the
        // longer number takes the plural. "-1" is singular too, since `i` is already past the
        // sign. The `compound` value false still means that compounds are read, with phrase units
        // in the singular.
        const bool one = chars[i] == '1' && e == i + 1;
        add_units(chars, ws_then(chars, e), head, r->cost, !one, one ? false : true, INTEGER_UNIT, out);
    }
}

void codes_after_number(std::u32string_view chars, size_t pos, std::vector<Reading> & out) {
    // `e` must be inside the text, which both callers check first. A multiplier sign becomes the
    // unit itself and ends the reading; a hyphen is dropped and the letters after it become the
    // unit.
    const auto code = [&](const std::string & number, size_t e, int64_t weight, int32_t times_id, int32_t code_id) {
        const char32_t c = chars[e];
        if (c == 'x' || c == 'X') {
            std::string text = number;
            common::field(text, "units", std::string(1, static_cast<char>(c)));
            out.push_back({std::move(text), e + 1, weight, times_id});
        } else if (c == '-') {
            for (size_t end : letter_code_ends(chars, e)) {
                std::string text = number;
                common::field(text, "units", piece(chars, e + 1, end));
                out.push_back({std::move(text), end, weight, code_id});
            }
        }
    };
    for (size_t e : cardinal::group_ends(chars, pos)) {
        // Looks at the next character before making words, so number_words runs only for ends that
        // can give a code.
        if (e >= chars.size() || (chars[e] != '-' && chars[e] != 'x' && chars[e] != 'X')) {
            continue;
        }
        const std::optional<cardinal::Reading> r = number_words(chars, pos, e);
        if (!r) {
            continue;
        }
        std::string number = "cardinal { ";
        // The words pass through strip_cardinal_apocope here, unlike in integer_with_unit, where a
        // unit name follows the number.
        common::field(number, "integer", graph_utils::strip_cardinal_apocope(r->words));
        number += " } ";
        code(number, e, r->cost, INTEGER_TIMES, INTEGER_CODE);
    }
    for (const decimals::Dec & d : *decimals::wo_negative(chars, pos)) {
        if (d.end >= chars.size() || (chars[d.end] != '-' && chars[d.end] != 'x' && chars[d.end] != 'X')) {
            continue;
        }
        code("decimal { " + decimal_fields(chars, d, pos) + " } ", d.end, d.weight, DECIMAL_TIMES, DECIMAL_CODE);
    }
}

void code_then_number(std::u32string_view chars, size_t pos, std::vector<Reading> & out) {
    // `s` is the last letter of the code tried. Each turn adds one letter, and only a code that
    // stands right before the hyphen or the number gives a reading.
    for (size_t s = pos; s < chars.size() && is_ascii_letter(chars[s]); ++s) {
        const size_t h = s + 1;
        // One or two capitals glued to the number: vitamina B12, MP3.
        const bool glued = h - pos <= 2 && digit_at(chars, h) && chars[pos] >= 'A' && chars[pos] <= 'Z' &&
                           chars[s] >= 'A' && chars[s] <= 'Z';
        // For "MP3" the number starts at 2, directly after the letters; for "A-4" it starts one
        // later, past the hyphen. A glued code has two letters at most, so testing the first and
        // the last covers it all. With a hyphen, length and case are free.
        const size_t n = glued ? h : h + 1;
        if (!glued && (!char_at(chars, h, '-') || !digit_at(chars, h + 1))) {
            continue;
        }
        std::string letters;
        common::field(letters, "units", piece(chars, pos, h));
        for (size_t e : cardinal::group_ends(chars, n)) {
            if (const std::optional<cardinal::Reading> r = number_words(chars, n, e)) {
                std::string text = letters + " cardinal { ";
                common::field(text, "integer", graph_utils::strip_cardinal_apocope(r->words));
                text += " } preserve_order: true";
                out.push_back({std::move(text), e, r->cost, CODE_INTEGER});
            }
        }
        for (const decimals::Dec & d : *decimals::wo_negative(chars, n)) {
            out.push_back({letters + " decimal { " + decimal_fields(chars, d, n) + " } preserve_order: true",
                           d.end, d.weight, CODE_DECIMAL});
        }
    }
}

void fraction_with_unit(std::u32string_view chars, size_t pos, std::vector<Reading> & out) {
    const auto in_run = [&](size_t f) {
        return f < chars.size() && (cardinal::is_digit(chars[f]) || chars[f] == ' ' || chars[f] == '-' ||
                                    chars[f] == '.' || chars[f] == '/' || FRACTION_FIRST().contains(chars[f]));
    };
    // A unit starts past `pos` up to the first character after the run from `pos`.
    const bool gate = in_run(pos) && UNIT_AHEAD.walk(chars, pos + 1, [&](size_t u) -> int8_t {
        // The unit test comes before the run test, so the character that ends the run is examined
        // too. In "3/4 h" the run covers "3/4 " and the "h" after it is what opens the gate.
        if (unit_starts_at(chars, u)) {
            return 1;
        }
        return in_run(u) ? -1 : 0;
    });
    if (!gate) {
        return;
    }
    for (const fraction::FractionReading & r : fraction::graph(chars, pos)) {
        const std::vector<size_t> starts = ws_then(chars, r.end);
        // The gate covered the whole run, but this fraction may end earlier, so the place after it
        // is tested again before any text is built.
        bool near = false;
        for (size_t p : starts) {
            near = near || unit_starts_at(chars, p);
        }
        if (!near) {
            continue;
        }
        const std::string head = "fraction { " + r.body + " }";
        for (size_t p : starts) {
            // Each fraction is offered twice: with the singular unit, compounds included, and with
            // the plural of simple units only. The even and odd ids keep the two apart.
            add_units(chars, {p}, head, r.weight, false, false, FRACTION_UNIT + 2 * r.local_id, out);
            add_units(chars, {p}, head, r.weight, true, std::nullopt, FRACTION_UNIT + 2 * r.local_id + 1, out);
        }
    }
}

bool equation_follows(std::u32string_view chars, size_t pos) {
    return EQUATION_AHEAD.walk(chars, pos, [&](size_t i) -> int8_t {
        // The end has to be decided before the character is read, because the walk also visits the
        // position at the text length.
        if (i == chars.size()) {
            return 0;
        }
        const char32_t c = chars[i];
        if (c == '=') {
            return 1;
        }
        const bool goes_on =
            is_ascii_letter(c) || cardinal::is_digit(c) || c == ' ' || c == '.' || has_key_at(MATH_SYMBOLS(), chars, i);
        return goes_on ? -1 : 0;
    });
}

// Reads two shapes: an expression, "=" and one operand ("2+2=4"), or one operand, "=" and an
// expression ("4=2+2"). Since chain also returns bare operands, "a=b" is found by both loops with
// the same end and weight.
void equations(std::u32string_view chars, size_t pos, std::vector<Reading> & out) {
    if (!equation_follows(chars, pos)) {
        return;
    }
    const std::vector<Reading> left = math_numbers(chars, pos);
    std::vector<Reading> found;
    // Finds "=" at the end of the left side or after one plain space.
    const auto equals_at = [&](size_t end) {
        std::vector<size_t> at;
        for (size_t p : {end, end + 1}) {
            if ((p == end || char_at(chars, end, ' ')) && char_at(chars, p, '=')) {
                at.push_back(p);
            }
        }
        return at;
    };
    for (const Reading & l : chain(chars, left)) {
        for (size_t p : equals_at(l.end)) {
            std::vector<size_t> right = {p + 1};
            if (char_at(chars, p + 1, ' ')) {
                right.push_back(p + 2);
            }
            for (size_t q : right) {
                for (const Reading & r : math_numbers(chars, q)) {
                    found.push_back({l.text + " es igual a " + r.text, r.end, l.weight + r.weight, 0});
                }
            }
        }
    }
    for (const Reading & l : left) {
        for (size_t p : equals_at(l.end)) {
            std::vector<Reading> sides;
            for (const Reading & r : math_numbers(chars, p + 1)) {
                sides.push_back({l.text + " es igual a " + r.text, r.end, l.weight + r.weight, 0});
            }
            // Chains from the text that already holds the left side and "es igual a", so any
            // further operators join the right side.
            for (Reading & e : chain(chars, std::move(sides))) {
                found.push_back(std::move(e));
            }
        }
    }
    // The whole spoken equation travels as the "integer" of a cardinal, marked by the unit "math".
    for (const Reading & e : found) {
        std::string text;
        common::field(text, "units", "math");
        text += " cardinal { ";
        common::field(text, "integer", e.text);
        text += " } preserve_order: true";
        out.push_back({std::move(text), e.end, e.weight, EQUATION});
    }
}

// Must let through whatever graph can read: a needless pass costs only time, but a refusal loses
// the reading. A new kind of reading in graph therefore needs its way in here. `pos` must lie
// inside the text.
bool passes_quick_test(std::u32string_view chars, size_t pos) {
    const char32_t c = chars[pos];
    if (is_ascii_letter(c)) {
        size_t e = pos;
        while (e < chars.size() && is_ascii_letter(chars[e])) {
            ++e;
        }
        // A code of one or two capitals before a dash or glued to a number: A-4, B12.
        if (char_at(chars, e, '-') || (e - pos <= 2 && digit_at(chars, e) && c >= 'A' && c <= 'Z')) {
            return true;
        }
        // Any other letter start can only be a variable of one letter before "=" or an operator,
        // as in "x = 5".
        if (e != pos + 1 || e >= chars.size()) {
            return false;
        }
        for (size_t p : {e, e + 1}) {
            if ((p == e || chars[e] == ' ') && (char_at(chars, p, '=') || has_key_at(MATH_SYMBOLS(), chars, p))) {
                return true;
            }
        }
        return false;
    }
    if (!cardinal::is_digit(c) && !cardinal::is_minus(c)) {
        return FRACTION_FIRST().contains(c);
    }
    // Every position of the run of number characters after `pos`, and the one that ends it.
    const bool after_number = AFTER_NUMBER_AHEAD.walk(chars, pos + 1, [&](size_t p) -> int8_t {
        if (p >= chars.size()) {
            return 0;
        }
        const char32_t k = chars[p];
        if (AFTER_NUMBER().contains(k) &&
            (k == '=' || k == 'x' || k == 'X' || k == '-' || has_key_at(UNIT(), chars, p) ||
             has_key_at(UNIT_COMPLEX(), chars, p) || has_key_at(MATH_SYMBOLS(), chars, p) ||
             has_key_at(decimals::QUANTITIES(), chars, p))) {
            return 1;
        }
        // A slash that starts no key is walked over, so "3/4 h" goes on to the "h". The walk ends
        // with no at the first character that neither belongs to a number nor can follow one.
        return cardinal::is_digit(k) || text::among(U" ,./\u00A0", k) ? -1 : 0;
    });
    return after_number || FRACTION_FIRST().contains(c);
}

}  // namespace

// The sign is split off for decimals and integers only. Codes after a number need a digit at `pos`
// itself, and fraction_with_unit gets the start with its minus still in place.
std::vector<Reading> graph(std::u32string_view chars, size_t pos) {
    std::vector<Reading> out;
    const bool negative = cardinal::is_minus(chars[pos]);
    const size_t i = negative ? pos + 1 : pos;
    const std::string sign = negative ? "negative: \"true\" " : "";
    // The digits after the point of "2.5 GB" take no unit of their own.
    const bool after_point = i >= 2 && chars[i - 1] == '.' && cardinal::is_digit(chars[i - 2]);
    if (digit_at(chars, i) && !after_point) {
        decimal_with_unit(chars, i, sign, out);
        integer_with_unit(chars, i, sign, out);
    }
    if (cardinal::is_digit(chars[pos])) {
        codes_after_number(chars, pos, out);
    }
    code_then_number(chars, pos, out);
    fraction_with_unit(chars, pos, out);
    equations(chars, pos, out);
    return out;
}

// Give it the same view that run will get: the memos compare address and length, and with another
// view the walks are done anew from each start.
void reset_memo(std::u32string_view chars) {
    EQUATION_AHEAD.reset(chars);
    UNIT_AHEAD.reset(chars);
    AFTER_NUMBER_AHEAD.reset(chars);
}

void Measure::run(std::u32string_view chars, size_t pos, Sink & sink) const {
    if (!passes_quick_test(chars, pos)) {
        return;
    }
    for (const Reading & r : graph(chars, pos)) {
        // The callback refers to the reading of this turn of the loop, so it is valid only while
        // push runs.
        sink.push(r.end, r.weight + BASE_WEIGHT, r.id, [&](std::string & out) {
            out.append("measure { ").append(r.text).append(" }");
        });
    }
}

}  // namespace talvex_textnorm::lang::es::taggers::measure
