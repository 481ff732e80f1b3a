/*
 * Reads the text at one position as a number with a unit, a multiplier or a hyphenated suffix, and
 * offers what it finds to a sink. Run looks at the first character: a letter leads to forms such
 * as 'XY-12', anything else to decimals, fractions and integers in turn, which share the unit
 * lookup in unit_readings. That lookup matches against tables built on first use. Between the
 * stages the code asks whether the sink has built its reading, and stops if so. The lambdas given
 * to push capture locals by reference, so they are valid only until push returns.
 */
#include "measure.h"

#include "cardinal.h"
#include "decimal.h"
#include "fraction.h"

#include "../graph_utils.h"
#include "../unit_trie.h"

#include "../../common.h"

#include "../../../embedded.h"
#include "../../../text.h"

#include <algorithm>
#include <map>
#include <unordered_map>
#include <vector>

namespace talvex_textnorm::lang::hu::taggers::measure {

namespace {

// Two tables because of compound units: in 'km/h-val' the ending stands on the last part. The part
// before a slash is therefore looked up in base, which has no inflected forms, and the part after
// it, like a lone unit, in full.
struct UnitsData {
    UnitTrie base;
    UnitTrie full;
    // Length of the longest key in base, counted in characters and not bytes, as text positions
    // are. It bounds the search for a slash in unit_readings.
    size_t   max_key_chars = 0;
};

// Works on decoded characters, because a change byte by byte would miss or damage letters that
// take two bytes in UTF-8.
std::string lower(std::string_view text) {
    std::u32string out;
    for (char32_t c : text::decode_utf8(text)) {
        out += text::lower_mapping(c);
    }
    return text::encode_utf8(out);
}

const UnitsData & units() {
    // The lambda runs once, on the first call; C++ makes concurrent first callers wait for it. The
    // tables are const from then on.
    static const UnitsData UNITS = [] {
        std::vector<std::pair<std::string, std::string>> rows;
        for (const std::vector<std::string> & row : common::tab_rows("hu-measure-units.tsv")) {
            // Shorter rows are passed over, so that row[0] and row[1] exist.
            if (row.size() >= 2) {
                rows.push_back({row[0], row[1]});
            }
        }
        UnitMap    base;
        UnitMap    full;
        const auto enter = [&base, &full](const std::string & w, const std::string & s) {
            base.emplace(w, s);
            full.emplace(w, s);
            // A spoken form of several words goes in as it stands. A form of one word also gets
            // its inflected pairs, and these go into full alone.
            if (s.find(' ') == std::string::npos) {
                for (const graph_utils::Inflected & pair : graph_utils::naive_inflector(w, s, false)) {
                    full.emplace(pair.first, pair.second);
                }
            }
        };
        for (const auto & row : rows) {
            enter(row.first, row.second);
        }
        // A one-letter symbol keeps its case: "a" is the article, "b" a letter ('8/b'), not amper
        // and bájt.
        for (const auto & row : rows) {
            // The length is taken after decoding: a single letter such as 'Ω' has two bytes but
            // counts as one character, so it gets no lowercase key.
            if (text::decode_utf8(row.first).size() > 1) {
                enter(lower(row.first), row.second);
            }
        }
        UnitsData d;
        for (const auto & entry : base) {
            d.max_key_chars = std::max(d.max_key_chars, text::decode_utf8(entry.first).size());
        }
        d.base = unit_trie(base);
        d.full = unit_trie(full);
        return d;
    }();
    return UNITS;
}

// One result of integers(): a single number in first, or, with range set, the pair first to
// second. A minus before the first number is not kept here; integer_step receives it as its own
// argument.
struct Integer {
    bool            range = false;
    bool            second_negative = false;
    cardinal::Value first = 0;
    cardinal::Value second = 0;

    // The argument matters for a single number alone; both ends of a range are spelt with true. A
    // range joins the two numbers with their "from" and "to" endings instead of a word between
    // them.
    std::string render(bool egy_before_scale) const {
        if (!range) {
            return cardinal::spell_number(first, egy_before_scale);
        }
        return cardinal::from_suffix(cardinal::spell_number(first, true)) + " " + (second_negative ? "mínusz " : "") +
               cardinal::to_suffix(cardinal::spell_number(second, true));
    }
};

// Calls each(end, bonus, Integer) for the number alone and then for the ranges that begin with it:
// '5-10' gives 5 ending at 1, then 5 to 10 ending at 4. A number can have several readings, so the
// dash is looked for anew at the end of each. The position p must already be past a leading minus.
template <class Each> void integers(std::u32string_view chars, size_t p, Each && each) {
    cardinal::Numbers       numbers(chars, p);
    cardinal::NumberReading n;
    while (numbers.next(n)) {
        each(n.end, cardinal::large_number_bonus(n.value), Integer{false, false, n.value, 0});
        const size_t dash_end = range_dash_end(chars, n.end);
        // Zero can mean "no dash" because a real dash end lies after at least one digit and so is
        // never 0.
        if (dash_end == 0) {
            continue;
        }
        const bool   second_negative = is_minus(common::char_at(chars, dash_end));
        // The second number may have a minus of its own. After stepping over it a digit must
        // follow, so the hyphen of '5-féle' starts no range.
        const size_t q = dash_end + (second_negative ? 1 : 0);
        if (!common::is_ascii_digit(common::char_at(chars, q))) {
            continue;
        }
        cardinal::Numbers       seconds(chars, q);
        cardinal::NumberReading w;
        while (seconds.next(w)) {
            each(w.end, cardinal::large_number_bonus(n.value) + cardinal::large_number_bonus(w.value),
                 Integer{true, second_negative, n.value, w.value});
        }
    }
}

std::string letters(std::u32string_view chars, size_t from, size_t to) {
    return text::encode_utf8(chars.substr(from, to - from));
}

// Returns from itself when no letter stands there; suffix_forms relies on this to refuse a hyphen
// without letters.
size_t letters_end(std::u32string_view chars, size_t from) {
    while (from < chars.size() && is_hungarian_letter(chars[from])) {
        ++from;
    }
    return from;
}

// Nests the number's fields in their own class and puts the units on the side where they were
// written: after the number for '5 km', before it for 'XY-12'. The closing preserve_order goes on
// in both cases.
std::string measure_tag(std::string_view number_class, std::string_view number_fields, std::string_view units,
                        bool units_first) {
    std::string out = "measure { ";
    std::string units_field;
    common::field(units_field, "units", units);
    const std::string number = std::string(number_class) + " { " + std::string(number_fields) + " }";
    out.append(units_first ? units_field : number).append(" ").append(units_first ? number : units_field);
    out.append(" preserve_order: true }");
    return out;
}

// The words are already spelt out. A positive number gets no negative field at all, rather than
// one that says false.
std::string integer_fields(bool negative, std::string_view words) {
    std::string out;
    if (negative) {
        common::field(out, "negative", "true");
        out.push_back(' ');
    }
    common::field(out, "integer", words);
    return out;
}

// Base for the weights of this tagger. The weight_offset of a decimal or the bonus of a fraction
// or integer is added to it.
constexpr int64_t WEIGHT = 1080000;

// Whether a seat, row, gate, runway or line word follows the blank at `end`, perhaps with an
// ending ("pályán").
bool before_seat(std::u32string_view chars, size_t end) {
    // The entries are matched as prefixes, which is how endings are covered: "pály" meets both
    // "pálya" and "pályán", and "bussz" is listed beside "busz" because "busszal" does not begin
    // with "busz".
    static constexpr std::u32string_view WORDS[] = {U"ülés", U"hely",  U"sor",      U"kapu",  U"kifutó", U"pály",
                                                    U"busz", U"bussz", U"villamos", U"troli", U"járat"};
    return common::char_at(chars, end) == ' ' &&
           std::any_of(std::begin(WORDS), std::end(WORDS), [&](std::u32string_view w) {
               return common::starts_with(chars, end + 1, w);
           });
}

// Whether hours written with 'h' stand before `start`: the 'm' of '2h 15m' is minutes.
bool after_hours(std::u32string_view chars, size_t start) {
    if (start < 3 || chars[start - 1] != ' ' || chars[start - 2] != 'h') {
        return false;
    }
    // In '2h 15m' the start is 3, so k is 0 and holds the digit 2. In '2 h 15m' the start is 4, k
    // is 1 and holds a blank, and the digit is one further back. The test for start < 3 keeps k
    // from wrapping round below zero.
    const size_t k = start - 3;
    return common::is_ascii_digit(chars[k]) || (k > 0 && chars[k] == ' ' && common::is_ascii_digit(chars[k - 1]));
}

// One pass over one start position. The ids given to push tell the forms apart: 0 for a number
// with a unit, 1 for 'x' or a hyphenated suffix, 2 and 3 for letters before an integer or a
// decimal.
class Run {
public:
    Run(std::u32string_view chars, size_t start, Sink & sink) : chars_(chars), start_(start), sink_(sink) {}

    void run() {
        // The character is read without a bounds check; Measure::run makes a Run only for a start
        // inside the text.
        if (!is_hungarian_letter(chars_[start_])) {
            numbers();
        } else {
            letter_forms();
        }
    }

private:
    bool done() const { return sink_.built(); }

    void numbers() {
        decimal::parse_decimal(chars_, start_, [this](const decimal::RawDecimal & d) { decimal_step(d); });
        if (done()) {
            return;
        }
        // Before a percent sign two digits after a point are no minutes: '2.35 %'.
        decimal::DecimalRules percent;
        percent.clock_times = false;
        decimal::parse_decimal(
            chars_, start_,
            [this](const decimal::RawDecimal & d) {
                // The percent sign may touch the number or follow one blank. In '2.35 %' the
                // number ends at 4, where the blank is, so the sign is looked for at 5.
                const size_t sign = common::char_at(chars_, d.end) == ' ' ? d.end + 1 : d.end;
                if (d.separator == '.' && !d.quantity && common::char_at(chars_, sign) == '%') {
                    decimal_step(d);
                }
            },
            percent);
        if (done()) {
            return;
        }
        fraction::parse_raw_fraction(chars_, start_, [this](const fraction::RawFraction & f) { fraction_step(f); });
        if (done()) {
            return;
        }
        // The decimal and fraction readers start on the minus and report it in their own negative
        // field. integers() expects a digit, so the minus is stepped over here and passed on as
        // neg.
        const bool neg = is_minus(chars_[start_]);
        integers(chars_, neg ? start_ + 1 : start_,
                 [&](size_t e, int64_t bonus, const Integer & r) { integer_step(e, bonus, r, neg); });
    }

    void decimal_step(const decimal::RawDecimal & d) {
        if (done()) {
            return;
        }
        const int64_t w = WEIGHT + d.weight_offset;
        const size_t  e = d.end;
        // A decimal written with a point, or a negative one, takes no suffix: '1,5x' is read here,
        // '1.5x' is not.
        if (!d.negative && d.separator != '.' && e < chars_.size()) {
            suffix_forms(e, w, false, [&](std::string_view units) {
                return measure_tag("decimal", d.render(), units, false);
            });
        }
        unit_readings(chars_, e, [&](size_t s, const UnitMatch & u) {
            // '1.5K' counts thousands, not kelvin.
            if (s == e && u.unit == std::string_view("kelvin") && !u.per) {
                return;
            }
            // The decimal carries a preserve_order inside its own braces, besides the one that
            // measure_tag writes for the whole.
            sink_.push(u.end, w, 0, [&] {
                return measure_tag("decimal", d.render() + " preserve_order: true", u.render(), false);
            });
        });
        // A range of decimals: '1,5–2,5 kg' is "egy egész öt tizedtől két egész öt tizedig kilogramm".
        const size_t dash_end = range_dash_end(chars_, e);
        // A range can start from a positive decimal with a comma and no quantity word, if a dash
        // and a digit follow. In '1,5–2,5 kg' e is 3, dash_end is 4, the second number ends at 7
        // and the unit is looked for from there.
        if (d.negative || d.separator != ',' || d.quantity || dash_end == 0 ||
            !common::is_ascii_digit(common::char_at(chars_, dash_end))) {
            return;
        }
        // Shared by the two loops below. The whole phrase goes into the integer field of a
        // cardinal, as a range has no single integer and fraction part to fill a decimal's fields.
        const auto range_to = [&](size_t end, int64_t bonus, const std::string & to) {
            unit_readings(chars_, end, [&](size_t, const UnitMatch & u) {
                sink_.push(u.end, w + bonus, 0, [&] {
                    const std::string words = cardinal::from_suffix(d.words()) + " " + cardinal::to_suffix(to);
                    return measure_tag("cardinal", integer_fields(false, words), u.render(), false);
                });
            });
        };
        decimal::parse_decimal(chars_, dash_end, [&](const decimal::RawDecimal & to) {
            // The second number must have a comma as well, so a range does not mix the two
            // separators.
            if (to.separator == ',' && !to.quantity) {
                range_to(to.end, to.weight_offset, to.words());
            }
        });
        // Up to a whole number: '0,5–1 l'.
        cardinal::Numbers       seconds(chars_, dash_end);
        cardinal::NumberReading n;
        while (seconds.next(n)) {
            range_to(n.end, cardinal::large_number_bonus(n.value), cardinal::spell_number(n.value, true));
        }
    }

    void fraction_step(const fraction::RawFraction & f) {
        if (done()) {
            return;
        }
        unit_readings(chars_, f.end, [&](size_t, const UnitMatch & u) {
            // A blood pressure: '120/80 Hgmm' is "százhúsz per nyolcvan".
            if (u.unit == std::string_view("higanymilliméter") && !u.per && !f.integer_part && !f.negative) {
                sink_.push(u.end, WEIGHT + f.bonus, 0, [&] {
                    const std::string words = cardinal::spell_number(f.numerator, false) + " per " +
                                              cardinal::spell_number(f.denominator, false);
                    return measure_tag("cardinal", integer_fields(false, words), u.render(), false);
                });
                // Leaves the callback, so that '120/80 Hgmm' is not offered as a fraction too.
                // With an integer part, a minus or a per-unit the ordinary fraction reading below
                // is used.
                return;
            }
            sink_.push(u.end, WEIGHT + f.bonus, 0, [&] { return measure_tag("fraction", f.render(), u.render(), false); });
        });
    }

    // Called for each number and range that integers() finds. The multiplier, the two-sided forms
    // and the suffixes are for a single positive number; only the unit readings also take ranges
    // and negatives.
    void integer_step(size_t e, int64_t bonus, const Integer & r, bool neg) {
        if (done()) {
            return;
        }
        const int64_t w = WEIGHT + bonus;
        // '2x' is said "kétszer"; a capital X after thousands ends a model's code ('7700X').
        if (!r.range && !neg && e < chars_.size() && (chars_[e] == 'x' || (chars_[e] == 'X' && r.first < 1000))) {
            // This is a plain cardinal tag and not a measure, and the reading takes in the 'x',
            // hence e + 1.
            sink_.push(e + 1, w, 1, [&] {
                std::string       out;
                common::TagWriter tag(out, "cardinal");
                tag.field("integer", cardinal::times_word(r.render(false)));
                tag.close();
                return out;
            });
        }
        // Here a capital X counts after thousands as well ('1000X2000 mm'), because dimensions()
        // pushes nothing unless a second number and a unit follow.
        if (!r.range && !neg && e + 1 < chars_.size() && (chars_[e] == 'x' || chars_[e] == 'X')) {
            dimensions(e + 1, w, r.render(false));
        }
        // A dose with blanks around its sign: '2 x 500 mg' is "kétszer ötszáz milligramm".
        if (!r.range && !neg && e + 3 < chars_.size() && chars_[e] == ' ' &&
            (chars_[e + 1] == 'x' || chars_[e + 1] == U'×') && chars_[e + 2] == ' ') {
            // In '2 x 500 mg' the first number ends at 1; the blank, the sign and the second blank
            // take 1 to 3, so the second number is read from 4.
            dimensions(e + 3, w, r.render(false));
        }
        if (!r.range && !neg) {
            suffix_forms(e, w, true, [&](std::string_view units) {
                return measure_tag("cardinal", integer_fields(false, r.render(false)), units, false);
            });
        }
        unit_readings(chars_, e, [&](size_t s, const UnitMatch & u) {
            // '1990s' is a decade, not seconds.
            const bool decade = !r.range && s == e && u.bare_s && r.first % 10 == 0 && r.first / 100 >= 18 &&
                                r.first / 100 <= 20;
            // '4K' is a screen's resolution, not kelvin.
            const bool resolution = s == e && u.unit == std::string_view("kelvin") && !u.per;
            // For '1990s' the remainder by 10 is 0 and 1990 / 100 is 19, within 18 to 20, so no
            // seconds are offered. '1995s' fails the first test and '1990 s' has a blank before
            // its unit, so both stay seconds.
            if (decade || resolution) {
                return;
            }
            // The lookup has given "méter" for the 'm'. After hours just the spoken unit changes
            // to "perc"; the end and the weight stay as they are.
            const bool minutes = !u.per && u.unit == std::string_view("méter") && after_hours(chars_, start_);
            sink_.push(u.end, w, 0, [&] {
                // Two ends without a minus are worded by count_range. If either end is negative,
                // render() is used: the first minus goes into the negative field, the second into
                // the words.
                const std::string words =
                    r.range && !neg && !r.second_negative ? cardinal::count_range(r.first, r.second) : r.render(true);
                return measure_tag("cardinal", integer_fields(neg, words), minutes ? "perc" : u.render(), false);
            });
        });
    }

    // Two sides and a unit ('30x40 cm'): "harmincszor negyven centiméter".
    void dimensions(size_t p, int64_t w, const std::string & first) {
        cardinal::Numbers       numbers(chars_, p);
        cardinal::NumberReading n;
        while (numbers.next(n) && !done()) {
            const int64_t both = w + cardinal::large_number_bonus(n.value);
            unit_readings(chars_, n.end, [&](size_t, const UnitMatch & u) {
                sink_.push(u.end, both, 0, [&] {
                    const std::string words =
                        cardinal::times_word(first) + " " + cardinal::spell_number(n.value, true);
                    return measure_tag("cardinal", integer_fields(false, words), u.render(), false);
                });
            });
        }
    }

    // 'x' right after a decimal, or a hyphen and letters ('5-féle'); case endings after an
    // integer are the cardinal's.
    template <class MakeText> void suffix_forms(size_t e, int64_t w, bool integer, MakeText && make_text) {
        if (e >= chars_.size()) {
            return;
        }
        // An integer is left out because integer_step has already made its own cardinal for '2x'.
        // A decimal keeps the letter itself as its unit.
        if (!integer && (chars_[e] == 'x' || chars_[e] == 'X')) {
            sink_.push(e + 1, w, 1, [&] { return make_text(letters(chars_, e, e + 1)); });
        }
        if (chars_[e] == '-' && e + 1 < chars_.size()) {
            const size_t i = letters_end(chars_, e + 1);
            // For '5-féle' e is 1 and i is 6, so the letters from 2 to 6 become the unit. An
            // integer's case ending is refused, while a decimal keeps it.
            if (i > e + 1 && !(integer && cardinal::is_case_ending(letters(chars_, e + 1, i)))) {
                sink_.push(i, w, 1, [&] { return make_text(letters(chars_, e + 1, i)); });
            }
        }
    }

    void letter_forms() {
        // In 'XY-12' h is 2, the hyphen stands there and the number starts at 3. The bounds test
        // comes first, since letters may run to the end of the text.
        const size_t h = letters_end(chars_, start_);
        if (h >= chars_.size() || chars_[h] != '-') {
            return;
        }
        cardinal::Numbers       numbers(chars_, h + 1);
        cardinal::NumberReading n;
        while (numbers.next(n) && !done()) {
            sink_.push(n.end, WEIGHT + cardinal::large_number_bonus(n.value), 2, [&] {
                return measure_tag("cardinal", integer_fields(false, cardinal::spell_number(n.value, false)),
                                   letters(chars_, start_, h), true);
            });
        }
        decimal::parse_decimal(chars_, h + 1, [&](const decimal::RawDecimal & d) {
            // As with suffixes, decimals with a point or a minus are left out after letters.
            if (!d.negative && d.separator != '.') {
                sink_.push(d.end, WEIGHT + d.weight_offset, 3,
                           [&] { return measure_tag("decimal", d.render(), letters(chars_, start_, h), true); });
            }
        });
    }

    std::u32string_view chars_;
    size_t              start_;
    Sink &              sink_;
};

}  // namespace

// Gives the unit alone, unit and per joined as "unit per per-unit", or "per" and the per-unit when
// the slash stands right after the number.
std::string UnitMatch::render() const {
    std::string out;
    if (unit) {
        out.append(*unit);
    }
    if (per) {
        out.append(unit ? " per " : "per ").append(*per);
    }
    return common::nbsp_for_blanks(out);
}

void unit_readings(std::u32string_view chars, size_t number_end,
                   const std::function<void(size_t, const UnitMatch &)> & callback) {
    const UnitsData & u = units();
    const size_t      n = chars.size();
    // A unit may touch the number or follow one blank; a position behind a second blank is not
    // tried.
    for (size_t s : {number_end, number_end + 1}) {
        if (s == number_end + 1 && !(number_end < n && chars[number_end] == ' ')) {
            break;
        }
        bool slash = false;
        // Matching the part before a slash is worth trying only if a slash is near. The bound is
        // inclusive because the slash comes after the key: with a longest key of 3 characters it
        // can stand at s + 3.
        for (size_t k = s; k < n && k - s <= u.max_key_chars; ++k) {
            slash = slash || chars[k] == '/';
        }
        if (slash) {
            matching_units(u.base, chars, s, [&](size_t end1, std::string_view u1) {
                // Something must follow the slash, or there is no second unit to match.
                if (end1 < n && chars[end1] == '/' && end1 + 1 < n) {
                    matching_units(u.full, chars, end1 + 1, [&](size_t end2, std::string_view u2) {
                        callback(s, UnitMatch{end2, u1, u2, false});
                    });
                }
            });
        }
        if (s < n && chars[s] == '/' && s + 1 < n) {
            matching_units(u.full, chars, s + 1,
                           [&](size_t end2, std::string_view u2) { callback(s, UnitMatch{end2, std::nullopt, u2, false}); });
        }
        if (s < n) {
            matching_units(u.full, chars, s, [&](size_t end, std::string_view unit) {
                // A B written onto the number is a house or flat letter (221B), not bytes, and so
                // is any capital before a seat, a runway or a line ('23A ülés', '12A busz'), no amper
                // or liter.
                if (s == number_end && end == s + 1 && (chars[s] == 'B' || before_seat(chars, end))) {
                    // For '221B' s is 3 and end is 4, so the reading is dropped. '221 B' is tried
                    // from the position after the blank and is kept.
                    return;
                }
                // An inch mark stands right after its number and closes no quotation.
                if (chars[s] == '"' && (s != number_end || common::quote_open(chars, s))) {
                    return;
                }
                // The last value marks a unit written as a lone 's', which integer_step needs to
                // tell '1990s' from seconds.
                callback(s, UnitMatch{end, unit, std::nullopt, end == s + 1 && chars[s] == 's'});
            });
        }
    }
}

void Measure::run(std::u32string_view chars, size_t start, Sink & sink) const {
    if (start < chars.size()) {
        Run(chars, start, sink).run();
    }
}

}  // namespace talvex_textnorm::lang::hu::taggers::measure
