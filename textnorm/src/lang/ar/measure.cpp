/*
 * Finds quantities with a unit, in either order, and hyphenated pairs of a number and a word. One
 * enumerator, paths(), lists the readings from a start position, and it runs twice: candidates()
 * stores the end, weight and ordinal of each reading, and materialize() lists them again to find
 * the one with that ordinal. The enumeration must therefore be repeatable, with the same order in
 * both runs. Numbers come from the cardinal, decimal and fraction code, units from a table
 * expanded once from the embedded list, and verbalize() joins the two spoken parts of the record.
 */
#include "measure.h"

#include "../common.h"
#include "cardinal.h"
#include "char_util.h"
#include "decimal.h"
#include "fraction.h"

#include <functional>
#include <unordered_set>

namespace talvex_textnorm::lang::ar::measure {

namespace {

// Each path adds PATH_WEIGHT, and the offsets first take a share off the inner classifier's
// weight. A fraction of weight w thus ends at w - 1000000 + 1000000 = w, a decimal at w - 100000,
// and a cardinal or range at its own cost plus 1000000.
constexpr int64_t PATH_WEIGHT = 1000000;
constexpr int64_t DECIMAL_OFFSET = 1100000;
constexpr int64_t FRACTION_OFFSET = 1000000;
// The longest number run read, so that a run through digits, blanks and scale letters
// is walked a bounded number of times from any start.
constexpr size_t MAX_RUN = 32;
constexpr size_t MAX_RANGE_DIGITS = 6;
constexpr std::u32string_view SCALE_LETTERS = U"مليوناربت";

// Which members count depends on the kind: value for a cardinal, value and second for a range,
// inner for a decimal or fraction. The negative flag is set for cardinals alone; the other
// classifiers keep the sign in their own candidate.
struct Number {
    enum class Kind { Cardinal, Decimal, Fraction, Range } kind = Kind::Cardinal;
    bool               negative = false;
    uint64_t           value = 0;
    uint64_t           second = 0;
    lattice::Candidate inner;  // the decimal or fraction classifier's candidate
};

// One complete reading. All positions index the text given to paths(), and the ends are exclusive.
// The unit is a view into the static unit table or a literal, so it stays valid after the
// enumeration. When it is empty, materialize() cuts the word out of the text, on the side that
// unit_first tells.
struct Path {
    Number           number;
    std::string_view unit;  // empty: the unit is the written word
    size_t           end = 0;
    size_t           number_start = 0;
    size_t           number_end = 0;
    int64_t          weight = 0;
    bool             unit_first = false;
};

using Sink = std::function<void(const Path &)>;
using Emit = std::function<void(size_t end, const Number &, int64_t weight)>;

// Covers the same eighteen characters as the VULGAR table of the fraction code; a character added
// to one belongs in the other too.
bool is_vulgar(char32_t c) {
    return (c >= 0xBC && c <= 0xBE) || (c >= 0x2150 && c <= 0x215E);
}
bool is_number_start(char32_t c) {
    return c == ',' || c == '-' || c == '.' || common::is_ascii_digit(c) || is_vulgar(c) || c == 0x2212;
}
// Deliberately wide: it only says how far a number could stretch. Blanks allow "1 1/2" and the
// letters allow scale words; whether a given stretch is a number is decided by the parsers in
// numbers().
bool is_number_run(char32_t c) {
    return common::is_ascii_digit(c) || c == ' ' || c == ',' || c == '-' || c == 0x2013 || c == '.' || c == '/' ||
           is_vulgar(c) || c == 0x2212 || SCALE_LETTERS.find(c) != std::u32string_view::npos;
}
bool is_range_dash(char32_t c) {
    return c == '-' || c == 0x2013;
}
bool is_lower(char32_t c) {
    return c >= 'a' && c <= 'z';
}

const decimal::DecimalClassifier DECIMAL;
const fraction::FractionClassifier FRACTION;

// Tries each prefix of the run that starts at from and emits a number for each way to read that
// prefix in full. The split test comes first because it is cheap and spares the parsers most ends.
// One prefix can be emitted several times, as different kinds. In "12 kg" the prefix "12" is
// emitted, while "12 " with its blank is not a plain cardinal.
void numbers(std::u32string_view chars, size_t from, const std::function<bool(size_t)> & split, const Emit & emit) {
    bool decimal_seen = false;
    bool fraction_seen = false;
    std::vector<lattice::Candidate> scratch;
    for (size_t k = from; k < chars.size() && k - from < MAX_RUN && is_number_run(chars[k]); ++k) {
        const char32_t c = chars[k];
        decimal_seen = decimal_seen || c == ',' || c == '.';
        fraction_seen = fraction_seen || c == '/' || is_vulgar(c);
        const size_t e = k + 1;
        if (!split(e)) {
            continue;
        }
        const std::u32string_view span = chars.substr(from, e - from);
        size_t skip = 0;
        // A minus may have one blank after it, so the digits of "- 5" start at 2. A sign with
        // nothing behind it is not plain.
        if (char_util::is_minus(span[0])) {
            skip = span.size() >= 2 && span[1] == ' ' ? 2 : 1;
        }
        bool plain = skip < span.size();
        for (size_t i = skip; i < span.size(); ++i) {
            plain = plain && (common::is_ascii_digit(span[i]) || span[i] == ',');
        }
        if (plain) {
            if (const std::optional<cardinal::Number> n = cardinal::parse_cardinal_span(span, skip, span.size(), true)) {
                Number number;
                number.negative = skip > 0;
                number.value = n->value;
                emit(e, number, common::to_weight(n->cost));
            }
        }
        // The classifier sees the prefix alone, from position 0, so the text around it has no
        // influence here. Candidates that stop short of the prefix's end are dropped; a shorter
        // prefix is tried in its own turn.
        const auto inner = [&](const lattice::Classifier & classifier, Number::Kind kind, int64_t offset) {
            scratch.clear();
            classifier.candidates(span, 0, scratch);
            for (const lattice::Candidate & candidate : scratch) {
                if (candidate.end == span.size()) {
                    Number number;
                    number.kind = kind;
                    number.inner = candidate;
                    emit(e, number, candidate.weight - offset);
                }
            }
        };
        if (decimal_seen && span.find_first_of(U"\t\n\r\u00A0") == std::u32string_view::npos) {
            inner(DECIMAL, Number::Kind::Decimal, DECIMAL_OFFSET);
        }
        if (fraction_seen) {
            inner(FRACTION, Number::Kind::Fraction, FRACTION_OFFSET);
        }
    }
}

// Every digit range from s: one to six digits, a dash (bare or between spaces), one to six.
void digit_ranges(std::u32string_view chars, size_t s, const Emit & emit) {
    for (size_t a = s + 1; a <= chars.size() && a - s <= MAX_RANGE_DIGITS && common::is_ascii_digit(chars[a - 1]); ++a) {
        // A zero may stand alone but not lead: "0-5" is a range, "05-10" is not.
        if (chars[s] == '0' && a - s > 1) {
            continue;
        }
        const std::optional<cardinal::Number> first = cardinal::parse_cardinal_span(chars, s, a, false);
        if (!first || a >= chars.size()) {
            continue;
        }
        // A percent or degree sign may stand after both numbers ("5%-10%", "18°-24°").
        const char32_t sign = chars[a] == '%' || chars[a] == 0x66A || chars[a] == U'°' ? chars[a] : 0;
        const size_t d = a + (sign != 0 ? 1 : 0);
        size_t b0 = 0;
        if (d < chars.size() && is_range_dash(chars[d])) {
            b0 = d + 1;
        } else if (d + 2 < chars.size() && chars[d] == ' ' && is_range_dash(chars[d + 1]) && chars[d + 2] == ' ') {
            b0 = d + 3;
        } else {
            continue;
        }
        // Each length of the second number is tried. After a signed first number the same sign
        // must follow it, and the end stays before that sign so that it can still be matched as
        // the unit: in "5%-10%" the number ends at index 5, where the second % stands.
        for (size_t b = b0 + 1; b <= chars.size() && b - b0 <= MAX_RANGE_DIGITS && common::is_ascii_digit(chars[b - 1]);
             ++b) {
            if ((chars[b0] == '0' && b - b0 > 1) || (sign != 0 && char_util::char_at(chars, b) != sign)) {
                continue;
            }
            if (const std::optional<cardinal::Number> second = cardinal::parse_cardinal_span(chars, b0, b, false)) {
                Number number;
                number.kind = Number::Kind::Range;
                number.value = first->value;
                number.second = second->value;
                emit(b, number, common::to_weight(first->cost + second->cost));
            }
        }
    }
}

// Letters that are a unit only after a number: "90 د" تسعون دقيقة, but "د. أحمد" and "فيتامين د".
constexpr std::pair<std::u32string_view, std::string_view> UNITS_AFTER_NUMBER[] = {{U"د", "دقيقة"}, {U"ث", "ثانية"}};

// Completes a number that ends at e with each unit found directly after it, then with each found
// after one blank. The path is a private copy whose unit and end are overwritten for each match,
// so the sink must use or copy it at once.
void attach_units(std::u32string_view chars, size_t e, Path path, const Sink & sink) {
    for (int spaced = 0; spaced < 2; ++spaced) {
        const size_t at = e + static_cast<size_t>(spaced);
        if (spaced == 1 && char_util::char_at(chars, e) != ' ') {
            return;
        }
        // An inch mark stands right after its number and closes no quotation.
        if (char_util::char_at(chars, at) == '"' && (spaced == 1 || common::quote_open(chars, e, U"؟"))) {
            continue;
        }
        for (const text::PrefixMatch & m : units().prefix_matches(chars, at)) {
            // Without the edge test a short unit would match the beginning of a longer word. An
            // empty match is no unit.
            if (m.end > at && char_util::right_edge(chars, m.end)) {
                path.unit = m.row->value;
                path.end = m.end;
                sink(path);
            }
        }
        // A kelvin's K stands apart from its number: "300 K", but "50K" is fifty thousand.
        if (spaced == 1 && char_util::char_at(chars, at) == 'K' && char_util::right_edge(chars, at + 1)) {
            path.unit = "كلفن";
            path.end = at + 1;
            sink(path);
        }
        for (const auto & [letter, unit] : UNITS_AFTER_NUMBER) {
            if (common::starts_with(chars, at, letter) && char_util::right_edge(chars, at + letter.size())) {
                path.unit = unit;
                path.end = at + letter.size();
                sink(path);
            }
        }
    }
}

// Calls the sink for each reading that starts at start, in five groups. A reading's place in this
// order becomes its candidate id, so the order must depend on nothing but the text. The left edge
// is not tested here; candidates() does that. Several readings may share an end, for instance when
// the number parses in two ways.
void paths(std::u32string_view chars, size_t start, const Sink & sink) {
    const size_t n = chars.size();
    const char32_t first = chars[start];
    // 1. Number then unit.
    if (is_number_start(first)) {
        const auto split = [&](size_t e) {
            // Looks one character ahead, past one blank, for something that can begin a unit. Ends
            // that fail are never parsed.
            return e < n && (is_unit_initial(chars[e]) || (chars[e] == ' ' && e + 1 < n && is_unit_initial(chars[e + 1])));
        };
        numbers(chars, start, split, [&](size_t e, const Number & number, int64_t w) {
            // The unit and the end are placeholders that attach_units() fills in.
            attach_units(chars, e, {number, {}, 0, start, e, w + PATH_WEIGHT, false}, sink);
        });
    }
    // 2. Digit range then unit.
    if (common::is_ascii_digit(first)) {
        digit_ranges(chars, start, [&](size_t b, const Number & number, int64_t w) {
            attach_units(chars, b, {number, {}, 0, start, b, w + PATH_WEIGHT, false}, sink);
        });
    }
    // 3. Unit then number. A unit right after a number is that number's (500 ملغ 3 مرات), and
    // an inch mark before a number opens a quotation.
    const auto edge_split = [&](size_t e) { return char_util::right_edge(chars, e); };
    const size_t before = start >= 1 && chars[start - 1] == ' ' ? start - 1 : start;
    const bool after_number = before >= 1 && char_util::is_digit(chars[before - 1]);
    const bool inch_mark = first == '"' || first == U'″';
    for (const text::PrefixMatch & m : units().prefix_matches(chars, start)) {
        // A Latin letter joined to a number, or by a hyphen, names a thing (A320, A-4), not its unit.
        const size_t joined = m.end < n && chars[m.end] == '-' ? m.end + 1 : m.end;
        const bool latin_name =
            m.end > start && char_util::ascii_digit_at(chars, joined) && common::is_ascii_letter(chars[m.end - 1]);
        if (m.end == start || after_number || inch_mark || latin_name) {
            continue;
        }
        // Two starts are possible, right after the unit and after one blank; the second is given
        // up if no blank is there.
        for (size_t q = m.end; q <= m.end + 1 && q < n; ++q) {
            if (q == m.end + 1 && chars[m.end] != ' ') {
                break;
            }
            if (is_number_start(chars[q])) {
                numbers(chars, q, edge_split, [&](size_t e, const Number & number, int64_t w) {
                    // A lone 1 after a unit gives no reading, while 12 or 1.5 in the same place
                    // does.
                    if (number.kind == Number::Kind::Cardinal && e == q + 1 && chars[q] == '1') {
                        return;
                    }
                    sink({number, m.row->value, e, q, e, w + PATH_WEIGHT, true});
                });
            }
            if (common::is_ascii_digit(chars[q])) {
                digit_ranges(chars, q, [&](size_t b, const Number & number, int64_t w) {
                    // digit_ranges() does not check what follows the range, because in the other
                    // order a unit comes next. Here the range ends the reading, so the edge is
                    // tested.
                    if (char_util::right_edge(chars, b)) {
                        sink({number, m.row->value, b, q, b, w + PATH_WEIGHT, true});
                    }
                });
            }
        }
    }
    // 4. Number then "x" or a hyphenated word.
    if (is_number_start(first)) {
        const auto split = [&](size_t e) { return e < n && (chars[e] == '-' || chars[e] == 'x' || chars[e] == 'X'); };
        numbers(chars, start, split, [&](size_t e, const Number & number, int64_t w) {
            if (number.kind == Number::Kind::Fraction || (number.kind == Number::Kind::Cardinal && number.negative)) {
                return;
            }
            // numbers() parsed the cardinal with the last argument true; here it must also parse
            // with false, the form the ranges use.
            if (number.kind == Number::Kind::Cardinal && !cardinal::parse_cardinal_span(chars, start, e, false)) {
                return;
            }
            const int64_t weight = w + PATH_WEIGHT;
            if ((chars[e] == 'x' || chars[e] == 'X') && char_util::right_edge(chars, e + 1)) {
                sink({number, chars[e] == 'x' ? "x" : "X", e + 1, start, e, weight, false});
            }
            if (chars[e] == '-' && e + 1 < n) {
                bool lower = false;
                size_t j = e + 1;
                while (j < n && common::is_ascii_letter(chars[j])) {
                    lower = lower || is_lower(chars[j]);
                    ++j;
                }
                // The word ends at j; it must hold a letter.
                if (j > e + 1 && (number.kind == Number::Kind::Decimal || lower) && char_util::right_edge(chars, j)) {
                    sink({number, {}, j, start, e, weight, false});
                }
            }
        });
    }
    // 5. Word, hyphen, number. An Arabic word has no case and reads its number (كوفيد-19).
    if (common::is_ascii_letter(first) || char_util::is_arabic_letter(first)) {
        bool lower = false;
        size_t j = start;
        // Takes the whole run of Latin and Arabic letters, so the hyphen tested below directly
        // follows the word.
        while (j < n && (common::is_ascii_letter(chars[j]) || char_util::is_arabic_letter(chars[j]))) {
            lower = lower || is_lower(chars[j]) || char_util::is_arabic_letter(chars[j]);
            ++j;
        }
        if (j + 1 < n && chars[j] == '-' && is_number_start(chars[j + 1])) {
            const size_t q = j + 1;
            numbers(chars, q, edge_split, [&](size_t e, const Number & number, int64_t w) {
                // Decimals are accepted after a word of any case; a cardinal must be unsigned and
                // needs a lowercase or Arabic letter before it. So "Covid-19" is read and "ABC-19"
                // is not. Fractions give nothing here.
                const bool accepted = number.kind == Number::Kind::Decimal ||
                                      (number.kind == Number::Kind::Cardinal && !number.negative && lower &&
                                       cardinal::parse_cardinal_span(chars, q, e, false));
                if (accepted) {
                    sink({number, {}, e, q, e, w + PATH_WEIGHT, true});
                }
            });
        }
    }
}

// The unit's words as a whole number n counts them, the words before a "في" part alone
// where it has one: خمسة كيلومترات في الساعة.
std::string counted_unit(uint64_t n, const std::string & unit) {
    // The units table writes its gaps as no-break spaces, so the search uses them too.
    // counted_form() gets ordinary blanks and its result is turned back. If it has no form for the
    // unit, the words stay as they were.
    const size_t per = unit.find("\u00A0في\u00A0");
    if (const std::optional<std::string> form = cardinal::counted_form(n, common::nbsp_as_space(unit.substr(0, per)))) {
        return common::nbsp_for_blanks(*form) + (per == std::string::npos ? "" : unit.substr(per));
    }
    return unit;
}

// `unit`: the unit's words; a unit that is a feminine noun is counted with the feminine
// numbers from three on: ثلاث دقائق, ثلاث عشرة دقيقة.
std::string number_text(std::u32string_view chars, const Path & path, std::string_view unit) {
    std::string out;
    const Number & number = path.number;
    // The first word decides the gender, so a rate follows its leading noun and not the part after
    // في. With neither kind of blank the whole unit is the head.
    const std::string_view head = unit.substr(0, std::min(unit.find("\u00A0"), unit.find(' ')));
    const bool feminine = !path.unit_first && common::ends_with(head, "ة");
    // After من, إلى and the like the number is in the genitive: إلى ثلاثين كيلومترا.
    const bool genitive = !path.unit_first && cardinal::after_genitive_word(chars, path.number_start);
    const auto spell = [feminine, genitive](uint64_t n) {
        // The last two digits decide: 15 and 103 take the feminine numbers, while 1, 2, 100 and
        // 102 keep the ordinary spelling.
        const std::string words = feminine && n % 100 >= 3 ? cardinal::spell_feminine(n) : cardinal::spell_cardinal(n);
        return genitive ? cardinal::in_genitive(words) : words;
    };
    // The number next to the unit after it is in its construct form: مئتا غرام.
    const auto counting = [&](uint64_t n) { return path.unit_first ? spell(n) : cardinal::before_noun(spell(n)); };
    switch (number.kind) {
    case Number::Kind::Cardinal: {
        common::TagWriter tag(out, "cardinal");
        if (number.negative) {
            tag.field("negative", "true");
        }
        tag.field("integer", counting(number.value));
        tag.close();
        break;
    }
    case Number::Kind::Range: {
        common::TagWriter tag(out, "cardinal");
        // The second number follows إلى and so is put in the genitive whatever word stands before
        // the range.
        tag.field("integer", spell(number.value) + " إلى " + cardinal::in_genitive(spell(number.second)));
        tag.close();
        break;
    }
    case Number::Kind::Decimal:
    case Number::Kind::Fraction: {
        const std::u32string_view span = chars.substr(path.number_start, path.number_end - path.number_start);
        // The stored candidate counts from the number's start. A decimal is given the text from
        // its beginning, so the end is shifted by number_start; the copy keeps the path unchanged.
        lattice::Candidate inner = number.inner;
        if (number.kind == Number::Kind::Decimal) {
            // With the words before it, which may put it in the genitive: على 52.3% اثنين وخمسين.
            inner.end += path.number_start;
            DECIMAL.materialize(chars.substr(0, path.number_end), path.number_start, inner);
            // ("4.5–5.7 GHz": a range of decimals is read as one name, which the unit counts as a number.)
            const std::string name = "name: ";
            // Rewrapping turns a name into a cardinal record, which number_words() can dispatch
            // on; it knows no name field.
            if (inner.text.compare(0, name.size(), name) == 0) {
                inner.text = "cardinal { integer: " + inner.text.substr(name.size()) + " }";
            }
        } else {
            // The span hides the words before the number, so the fraction code finds no scale word
            // or genitive word there and needs no shift of the end.
            FRACTION.materialize(span, 0, inner);
        }
        out = std::move(inner.text);
        break;
    }
    }
    return out;
}

}  // namespace

// Loaded on the first call and kept for the whole run. units() and is_unit_initial() both build on
// it.
const text::Table & measurements() {
    static const text::Table TABLE = common::embedded_table("ar-measurements.tsv");
    return TABLE;
}

const text::Table & units() {
    // Expands the list once into single units, "/b", "a/", "a/b" and "ab/" for all pairs, a unit
    // with itself included. That is 3R + 2R² rows, so 100 units make 20300 and the table grows
    // with the square of the list. Blanks inside a name become no-break spaces, and the same
    // character joins the parts around في, which counted_unit() searches for.
    static const text::Table TABLE = [] {
        const std::vector<text::Row> & rows = measurements().rows;
        std::vector<std::string> spaced;
        for (const text::Row & row : rows) {
            spaced.push_back(common::nbsp_for_blanks(row.value));
        }
        const std::string per = "في";
        const std::string gap = "\u00A0";
        std::vector<text::Row> out;
        out.reserve(rows.size() * 3 + rows.size() * rows.size() * 2);
        for (size_t i = 0; i < rows.size(); ++i) {
            out.push_back({rows[i].key, spaced[i], 0});
            out.push_back({"/" + rows[i].key, per + gap + spaced[i], 0});
            out.push_back({rows[i].key + "/", spaced[i] + gap + per, 0});
            for (size_t k = 0; k < rows.size(); ++k) {
                out.push_back({rows[i].key + "/" + rows[k].key, spaced[i] + gap + per + gap + spaced[k], 0});
                out.push_back({rows[i].key + rows[k].key + "/", spaced[i] + gap + spaced[k] + gap + per, 0});
            }
        }
        return text::Table::from_rows(std::move(out));
    }();
    return TABLE;
}

bool is_unit_initial(char32_t c) {
    static const std::unordered_set<char32_t> INITIALS = [] {
        // The expanded keys begin with a slash or with a listed unit, so the short list is enough
        // and the large table need not be walked.
        std::unordered_set<char32_t> out{'/'};
        for (const auto & unit : UNITS_AFTER_NUMBER) {
            out.insert(unit.first[0]);
        }
        for (const text::Row & row : measurements().rows) {
            if (!row.key.empty()) {
                out.insert(common::first_char(row.key));
            }
        }
        return out;
    }();
    return INITIALS.count(c) != 0;
}

void MeasureClassifier::candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const {
    if (!char_util::left_edge(chars, pos) || pos >= chars.size()) {
        return;
    }
    const char32_t c = chars[pos];
    // A quick refusal of characters that none of the groups in paths() can start with. A new group
    // with another first character must be admitted here as well.
    if (!is_number_start(c) && !common::is_ascii_letter(c) && !char_util::is_arabic_letter(c) && !is_unit_initial(c)) {
        return;
    }
    // The vector may already hold other candidates; only those added by this call may be counted
    // for the ids.
    const size_t first = out.size();
    paths(chars, pos, [&](const Path & path) {
        // The id is the number of earlier readings with the same end. Readings that end at 5, 7
        // and 5 get the ids 0, 0 and 1.
        int32_t id = 0;
        for (size_t i = first; i < out.size(); ++i) {
            id += out[i].end == path.end ? 1 : 0;
        }
        out.push_back({std::string(), path.end, path.weight, id});
    });
}

void MeasureClassifier::materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const {
    // The text is cut at the candidate's end, so no reading can run past it. Those that end
    // earlier are passed over without being counted, as in candidates().
    const std::u32string_view cut = chars.substr(0, candidate.end);
    int32_t count = 0;
    paths(cut, start, [&](const Path & path) {
        if (path.end != candidate.end) {
            return;
        }
        // The counter moves on for each reading with this end, so exactly the one whose turn
        // equals the id gets through.
        if (count++ != candidate.id) {
            return;
        }
        std::string unit;
        if (!path.unit.empty()) {
            unit = path.unit;
        } else if (path.unit_first) {
            // Leaves out the hyphen before the number: in "Covid-19" the number starts at 6, so
            // five characters are taken.
            common::append_chars(unit, cut.substr(start, path.number_start - 1 - start));
        } else {
            // Skips the hyphen after the number: in "5-star" the number ends at 1 and the path at
            // 6, so four characters are taken from index 2.
            common::append_chars(unit, cut.substr(path.number_end + 1, path.end - path.number_end - 1));
        }
        // Two of a unit of one word is the unit's dual: "2 كم" is كيلومتران; one stands after it,
        // "1 كم" كيلومتر واحد. A Latin letter ("2x") has no dual.
        const bool latin = !unit.empty() && common::is_ascii_letter((unsigned char)unit[0]);
        const std::u32string_view count = cut.substr(start, path.number_end - start);
        // Compares the written characters and not the value, so "-2", "02" and "2.0" take the
        // general way. A rate or a unit of several words does too.
        if (!path.unit_first && (count == U"2" || count == U"1") && !latin &&
            unit.find_first_of(" /") == std::string::npos && unit.find("\u00A0") == std::string::npos) {
            const std::u32string noun = text::decode_utf8(unit);
            candidate.text =
                char_util::name_field(count == U"2" ? cardinal::dual(chars, start, noun) : cardinal::one_of(noun));
            return;
        }
        // The number must be spelled before the unit is put in its counted form, because the
        // gender is read from the singular's ending: دقيقة shows it, دقائق does not.
        const std::string number = number_text(cut, path, unit);
        if (!path.unit_first && (path.number.kind == Number::Kind::Cardinal || path.number.kind == Number::Kind::Range)) {
            // A range is counted by its second number, the one next to the unit. Decimals and
            // fractions leave the unit as the table gives it.
            unit = counted_unit(path.number.kind == Number::Kind::Range ? path.number.second : path.number.value, unit);
        }
        std::string units_field;
        common::field(units_field, "units", unit);
        candidate.text = "measure { ";
        candidate.text += path.unit_first ? units_field + " " + number : number + " " + units_field;
        // A name with its number (Covid-19) keeps its written order when spoken.
        candidate.text += path.unit_first && path.unit.empty() ? " preserve_order: true }" : " }";
    });
}

namespace {

// Speaks the nested number record through the code for its kind. The three keys are the records
// number_text() can produce; a plain value or another key gives nothing.
std::optional<std::string> number_words(const tag::Field & field) {
    if (field.value.kind != tag::Value::Kind::Dict) {
        return std::nullopt;
    }
    if (field.key == "decimal") {
        return decimal::verbalize(field.value.dict);
    }
    if (field.key == "cardinal") {
        return cardinal::verbalize(field.value.dict);
    }
    if (field.key == "fraction") {
        return fraction::verbalize(field.value.dict);
    }
    return std::nullopt;
}

}  // namespace

// Accepts two layouts: word, number and a true preserve_order, spoken in that order, or number
// then units. In both the parts are joined by one blank, and a part that cannot be spoken fails
// the whole record.
std::optional<std::string> verbalize(const tag::FieldList & fields) {
    if (fields.size() < 2) {
        return std::nullopt;
    }
    // A word before its number, in its written order: units, the number, preserve_order.
    if (fields.size() == 3 && fields[0].key == "units" && fields[2].key == "preserve_order" &&
        fields[2].value.kind == tag::Value::Kind::True) {
        const std::optional<std::string_view> word = common::str_value(fields[0].value);
        const std::optional<std::string> number = number_words(fields[1]);
        if (!word || !number) {
            return std::nullopt;
        }
        return std::string(*word) + " " + *number;
    }
    const std::optional<std::string> number = number_words(fields[0]);
    if (!number || fields[1].key != "units") {
        return std::nullopt;
    }
    const std::optional<std::string_view> units = common::str_value(fields[1].value);
    if (!units) {
        return std::nullopt;
    }
    // After the number and unit only a true preserve_order or a field_order of exactly one
    // character may follow; anything else refuses the record and is not silently dropped.
    for (size_t i = 2; i < fields.size(); ++i) {
        const tag::Field & f = fields[i];
        const bool order = f.key == "preserve_order" && f.value.kind == tag::Value::Kind::True;
        const std::optional<std::string_view> mark = f.key == "field_order" ? common::str_value(f.value) : std::nullopt;
        if (!order && !(mark && char_util::char_count(*mark) == 1)) {
            return std::nullopt;
        }
    }
    return *number + " " + std::string(*units);
}

}  // namespace talvex_textnorm::lang::ar::measure
