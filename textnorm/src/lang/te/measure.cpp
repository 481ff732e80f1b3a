/*
 * Finds the measure readings of a span that ends in a unit symbol and appends them as lattice
 * candidates. classify runs collect over two indexes, plain units and rate units, once for the
 * singular unit word and once for the plural; collect cuts the symbol off, reads what stands
 * before it as a number, and hands each accepted reading to push. The unit tables are built at
 * first use and then shared unchanged with possible_char and last_possible_end, by which the
 * caller in mod.cpp bounds a growing span. While lazy::BUILD is off the tags stay empty, but ends,
 * weights and ids must match those of the later run with it on, since materialize finds its
 * candidate again by these three.
 */
#include "measure.h"

#include "../../text.h"
#include "../common.h"
#include "lazy.h"
#include "numbers.h"
#include "numeric.h"

#include <algorithm>
#include <functional>
#include <unordered_map>
#include <unordered_set>

namespace talvex_textnorm::lang::te::measure {

namespace {

// The base weight, to which a reading's extra is added. In mod.cpp the short forms stand below it
// at 900000 and a plain word far above it, and a measure after a sign such as ~ has 2000000 taken
// off, giving -920000 without extra. A change here shifts all of these contests.
constexpr int64_t MEASURE_WEIGHT = 1080000;

// A row of the unit tables. The key is the symbol as written, matched byte for byte at the end of
// a span; one and other are the spoken words after one and after other numbers.
struct Unit {
    std::string key;
    std::string prefix;  // the rate word; empty for a plain unit
    std::string one;
    std::string other;
};

using Index = std::unordered_map<char32_t, std::vector<const Unit *>>;

// The indexes hold pointers into plain and rate, so neither vector may grow once they are filled,
// and a copied Tables would still point into its source.
struct Tables {
    std::vector<Unit> plain;
    std::vector<Unit> rate;
    Index plain_by_last;
    Index rate_by_last;
    // Plain and rate units together, for last_possible_end, which looks for a symbol from its
    // front.
    std::unordered_map<char32_t, std::vector<const Unit *>> by_first;
    // The characters of all unit symbols, so that possible_char can refuse a character without
    // trying the units.
    std::unordered_set<char32_t> input_chars;
};

const Tables & tables() {
    static const Tables TABLES = [] {
        Tables t;
        for (const std::vector<std::string> & row : common::tab_rows("te-units.tsv")) {
            // A shorter row is skipped without an error; further columns are ignored.
            if (row.size() >= 3) {
                t.plain.push_back({row[0], {}, row[1], row[2]});
            }
        }
        for (const std::vector<std::string> & row : common::tab_rows("te-rate-units.tsv")) {
            if (row.size() >= 4) {
                t.rate.push_back({row[0], row[1], row[2], row[3]});
            }
        }
        // Runs after both vectors are complete, because a later push_back could move the units and
        // leave the stored pointers dangling.
        for (const auto & [units, index] : {std::make_pair(&t.plain, &t.plain_by_last), std::make_pair(&t.rate, &t.rate_by_last)}) {
            for (const Unit & u : *units) {
                (*index)[common::last_char(u.key)].push_back(&u);
                t.by_first[common::first_char(u.key)].push_back(&u);
                for (const char32_t c : text::decode_utf8(u.key)) {
                    t.input_chars.insert(c);
                }
            }
        }
        // Moving the vectors out keeps their elements where they are, so the pointers in the
        // indexes stay valid.
        return t;
    }();
    return TABLES;
}

// One way to say the number before a unit. The kind names the nested tag and the fields are
// written in their order here; kind and field names are views, so they must point at text that
// outlives the reading, such as literals.
struct Reading {
    std::string_view kind;  // "cardinal", "decimal" or "fraction"
    bool negative = false;
    std::vector<std::pair<std::string_view, std::string>> fields;
    // Set when the unit takes its singular word; collect compares it with the pass it is in.
    bool one = false;
    int64_t extra = 0;
};

// Reads one side of a range or a size, or the number before a power of ten: one to five digits,
// then optionally a point and one to three digits. Returns the words and the extra weight. With
// `right` a whole number takes its attributive form, as it stands right before the unit; a decimal
// is the same on both sides. "2.5" parts into 2 and 5, while ".5" and "2." are refused.
std::optional<std::pair<std::string, int64_t>> range_number(std::string_view text, bool right) {
    const size_t dot = text.find('.');
    // Without a point, find gives npos and substr takes the whole text.
    const std::string_view integer = text.substr(0, dot);
    const size_t length = text::decode_utf8(integer).size();
    if (length < 1 || length > 5 || !numbers::all_digits(integer)) {
        return std::nullopt;
    }
    const auto whole = numeric::fraction_cardinal(integer);
    if (!whole) {
        return std::nullopt;
    }
    if (dot != std::string_view::npos) {
        const std::string_view fraction = text.substr(dot + 1);
        const size_t f = text::decode_utf8(fraction).size();
        const std::optional<std::string> digits = numbers::digitwise(fraction);
        if (f < 1 || f > 3 || !digits) {
            return std::nullopt;
        }
        return std::make_pair(whole->first + " దశాంశం " + *digits, whole->second);
    }
    return std::make_pair(right ? numbers::to_attributive(whole->first) : whole->first, whole->second);
}

// Four digits that begin with 1 or 2 and end in zero: 1990 is a decade, 1995 and 3000 are not.
// collect uses it to keep "1990s" from being read as seconds.
bool is_decade(std::string_view number) {
    const std::u32string chars = text::decode_utf8(number);
    if (chars.size() != 4 || !numbers::all_digits(chars)) {
        return false;
    }
    const uint32_t first = *numbers::digit_val(chars[0]);
    return (first == 1 || first == 2) && numbers::is_zero(chars[3]);
}

// A unit of length a size is given in (2 x 3 m), not a distance (km) or a dose (mg).
bool size_unit(const Unit & unit) {
    // The test is on the spoken plural and not on the symbol, so different symbols with the same
    // word behave alike; a word such as సెంటీమీటర్లు passes by its ending.
    return (common::ends_with(unit.other, "మీటర్లు") && !common::starts_with(unit.other, "కిలో")) ||
           unit.other == "అడుగులు" || unit.other == "అంగుళాలు";
}

// A number times a power of ten before its unit, 3 × 10⁸ m/s: the whole number, then the unit
// (మూడు గుణకారం పది టు ది పవర్ ఎనిమిది).
std::optional<std::string> times_power_of_ten(std::string_view number) {
    constexpr std::string_view TIMES = "×";
    const size_t at = number.find(TIMES);
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    // One blank on either side of the sign is dropped; a second one stays in the text and makes
    // the reading fail.
    std::string_view left = number.substr(0, at);
    std::string_view right = number.substr(at + TIMES.size());
    if (!left.empty() && left.back() == ' ') {
        left.remove_suffix(1);
    }
    if (!right.empty() && right.front() == ' ') {
        right.remove_prefix(1);
    }
    const auto mantissa = range_number(left, false);
    const std::optional<common::SuperscriptPower> p =
        mantissa ? common::superscript_power(text::decode_utf8(right)) : std::nullopt;
    // A base other than ten is refused here, although readings takes other bases when no times
    // sign stands before them.
    if (!p || p->base != "10") {
        return std::nullopt;
    }
    const auto power = numeric::fraction_cardinal(p->exponent);
    if (!power) {
        return std::nullopt;
    }
    return mantissa->first + " గుణకారం పది టు ది పవర్ " + (p->minus ? "ఋణ " : "") + power->first;
}

// The readings of a number text that is not plain digits, in the order they are tried; with
// `length` an x parts the sides of a size.
std::vector<Reading> readings(std::string_view part, std::string_view number, bool negative, bool length) {
    std::vector<Reading> out;
    const size_t dot = number.find('.');
    if (dot != std::string_view::npos) {
        std::string integer;
        const std::optional<std::string> digits = numbers::digitwise(number.substr(dot + 1));
        // A grouped whole part reads without its commas (1,234.5 km); one past the cardinal's
        // words reads group by group.
        const std::string_view whole = number.substr(0, dot);
        // Holds the digits without commas when the grouping is valid; otherwise the whole part is
        // tried as it is written.
        const std::optional<std::string> ungrouped = numeric::valid_grouping(whole);
        if (dot > 0 && numbers::cardinal_into(integer, ungrouped ? *ungrouped : whole) && digits) {
            out.push_back({"decimal", negative, {{"integer_part", integer}, {"fractional_part", *digits}}, false, 0});
        } else if (const auto long_whole = ungrouped && digits ? numeric::fraction_cardinal(whole) : std::nullopt) {
            out.push_back({"decimal",
                           negative,
                           {{"integer_part", long_whole->first}, {"fractional_part", *digits}},
                           false,
                           long_whole->second});
        }
    }
    // A bare fraction glyph is marked as one, so it comes out in the singular pass alone.
    for (const auto & [glyph, word] : {std::make_pair("½", "సగం"), std::make_pair("¼", "పావు"), std::make_pair("¾", "ముప్పావు")}) {
        if (number == glyph) {
            out.push_back({"cardinal", negative, {{"integer", word}}, true, 0});
        }
    }
    // A whole number with a half, 2½ or 2 ½: రెండున్నర. The ending joins only words that close in
    // ు or ి; others give no reading. A lone ½ leaves an empty head and drops out at the length
    // test.
    if (common::ends_with(number, "½")) {
        std::string_view head = number.substr(0, number.size() - std::string_view("½").size());
        if (!head.empty() && head.back() == ' ') {
            head.remove_suffix(1);
        }
        const size_t length = text::decode_utf8(head).size();
        if (length >= 1 && length <= 4 && numbers::all_digits(head)) {
            if (const auto words = numeric::fraction_cardinal(head)) {
                if (common::ends_with(words->first, "ు") || common::ends_with(words->first, "ి")) {
                    out.push_back({"cardinal", negative, {{"integer", words->first + "న్నర"}}, false, words->second});
                }
            }
        }
    }
    // A fraction below one before its unit, 3/4 kg: ముప్పావు; 1/250 s: రెండు వందల యాభైలో ఒకటి
    // (120/80 mmHg is a pressure's two numbers).
    if (const size_t slash = number.find('/'); slash != std::string_view::npos && slash > 0) {
        const std::string_view top = number.substr(0, slash);
        const std::string_view bottom = number.substr(slash + 1);
        // A quarter's own word comes first. Otherwise the top must be smaller than the bottom,
        // compared as text: with no leading zeros a shorter number is the smaller, and equal
        // lengths compare digit by digit. 1/250 passes by its length, 120/80 fails by it.
        if (const std::optional<std::string_view> word = numeric::quarter_word(number)) {
            out.push_back({"fraction", negative, {{"morphosyntactic_features", std::string(*word)}}, false, 0});
        } else if (numbers::all_digits(top) && numbers::all_digits(bottom) &&
                   !numbers::is_zero(common::first_char(top)) && !numbers::is_zero(common::first_char(bottom)) &&
                   (top.size() < bottom.size() || (top.size() == bottom.size() && top < bottom))) {
            const auto num = numeric::fraction_cardinal(top);
            const auto den = num ? numeric::fraction_cardinal(bottom) : std::nullopt;
            if (den) {
                out.push_back({"fraction",
                               negative,
                               {{"numerator", num->first}, {"denominator", den->first}},
                               false,
                               num->second + den->second});
            }
        }
    }
    // A size before its unit, 2x3 m or 2 x 3 m: రెండు బై మూడు మీటర్లు; a count times a dose,
    // 2x500 mg: రెండు గుణకారం ఐదు వందల మిల్లీగ్రాములు.
    const std::u32string chars = text::decode_utf8(number);
    std::optional<common::NumberPair> size = common::times_x(chars, 0);
    // Blanks around the x are accepted for a unit of length alone; "2 x 500 mg" gets no reading
    // from this step.
    if (!size && length) {
        size = common::spaced_times_x(chars, 0);
    }
    // The pair must fill the whole number text, so anything left after the second number rules the
    // reading out.
    if (size && size->end == chars.size()) {
        const auto first = range_number(size->first, false);
        const auto second = first ? range_number(size->second, true) : std::nullopt;
        if (second) {
            out.push_back({"cardinal",
                           negative,
                           {{"integer", first->first + (length ? " బై " : " గుణకారం ") + second->first}},
                           false,
                           first->second + second->second});
        }
    }
    if (const std::optional<std::string> words = times_power_of_ten(number)) {
        out.push_back({"cardinal", negative, {{"integer", *words}}, false, 0});
    }
    // A power of ten before its unit, 10⁸ km: పది టు ది పవర్ ఎనిమిది.
    if (const std::optional<common::SuperscriptPower> p = common::superscript_power(text::decode_utf8(number))) {
        const auto base = numeric::fraction_cardinal(p->base);
        const auto power = base ? numeric::fraction_cardinal(p->exponent) : std::nullopt;
        if (power) {
            out.push_back({"cardinal", negative,
                           {{"integer", base->first + " టు ది పవర్ " + (p->minus ? "ఋణ " : "") + power->first}}, false,
                           base->second + power->second});
        }
    }
    // Ranges are cut from `part`, with its minus still on: in "-5" the hyphen is found first, the
    // left side is empty and the range is refused. In "5 - 10" the bare hyphen is found too, but
    // its sides keep their blanks and fail in range_number, so just the spaced separator gives a
    // reading.
    for (const std::string_view separator : {std::string_view(" - "), std::string_view(" – "), std::string_view("-"),
                                             std::string_view("–")}) {
        const size_t at = part.find(separator);
        if (at == std::string_view::npos) {
            continue;
        }
        const auto left = range_number(part.substr(0, at), false);
        const auto right = left ? range_number(part.substr(at + separator.size()), true) : std::nullopt;
        if (right) {
            out.push_back({"cardinal", false, {{"integer", left->first + " నుండి " + right->first}}, false,
                           left->second + right->second});
        }
    }
    return out;
}

void push(std::vector<lattice::Candidate> & out, size_t end, const Unit & unit, bool one, const Reading & r) {
    // The lambda runs only while lazy::BUILD is on; otherwise the candidate carries an empty tag
    // for materialize to fill.
    out.push_back({lazy::tag([&] {
                       std::string tag;
                       common::TagWriter w(tag, "measure");
                       if (!unit.prefix.empty()) {
                           w.field("morphosyntactic_features", unit.prefix);
                       }
                       common::TagWriter number = w.nested(r.kind);
                       if (r.negative) {
                           number.field("negative", "true");
                       }
                       for (const auto & [name, value] : r.fields) {
                           number.field(name, value);
                       }
                       number.close();
                       w.field("units", one ? unit.one : unit.other);
                       // fast_path in mod.cpp looks for this mark in third place, after a cardinal
                       // and its units; a rate word in front makes four fields and takes the
                       // slower way.
                       w.preserve_order();
                       w.close();
                       return tag;
                   }),
                   end, MEASURE_WEIGHT + r.extra, MEASURE_ID});
}

void collect(std::string_view s, size_t end, std::vector<lattice::Candidate> & out, const Index & index, bool one,
             bool rate) {
    const auto it = index.find(common::last_char(s));
    if (it == index.end()) {
        return;
    }
    for (const Unit * unit : it->second) {
        // The index matched just the last character, so the whole key is tested here. More than
        // one unit may fit: for "5 km" a key "m" leaves "5 k", which is no number and yields
        // nothing.
        if (unit->key.size() > s.size() || !common::ends_with(s, unit->key)) {
            continue;
        }
        std::string_view part = s.substr(0, s.size() - unit->key.size());
        const bool blank = !part.empty() && part.back() == ' ';
        if (blank) {
            part.remove_suffix(1);
        }
        // Glued to a decade the s is its ending; with a blank, "1990 s" may still be seconds.
        if (!rate && !one && unit->key == "s" && !blank && is_decade(part)) {
            continue;
        }
        // "1st" is an ordinal, not a stone; a lone digit with K names a screen resolution.
        if ((unit->key == "st" && !blank) || screen_resolution(s)) {
            continue;
        }
        const bool negative = common::starts_with(part, "-");
        const std::string_view number = negative ? part.substr(1) : part;
        const std::u32string chars = text::decode_utf8(number);
        // all_of holds for an empty range, so a unit with no number before it is kept out by the
        // first test.
        if (!chars.empty() && std::all_of(chars.begin(), chars.end(), [](char32_t c) {
                return numbers::is_digit(c) || c == ',';
            })) {
            const std::optional<numeric::CardinalRecipe> recipe = numeric::cardinal_recipe(number);
            if (!recipe) {
                continue;
            }
            // The singular pass takes a bare 1 and the plural pass the rest, "01" included, so a
            // digit text is pushed in one of the two passes and not in both.
            if (one == (number == "1" || number == "౧")) {
                Reading r{"cardinal", negative, {}, one, recipe->extra};
                // The words are rendered just for the tag; the weight comes from the recipe and is
                // there in either mode.
                if (lazy::BUILD) {
                    // Digit by digit stays as read; a count stands before the unit in its attributive form.
                    const std::string words = recipe->render();
                    r.fields.emplace_back("integer", recipe->leading_zero ? words : numbers::to_attributive(words));
                }
                push(out, end, *unit, one, r);
            }
            continue;
        }
        for (const Reading & r : readings(part, number, negative, size_unit(*unit))) {
            if (r.one == one) {
                push(out, end, *unit, one, r);
            }
        }
    }
}

}  // namespace

bool screen_resolution(std::string_view text) {
    // Two bytes exactly: "4K" matches, while "4 K" and "10K" may still be kelvins.
    return text.size() == 2 && text[0] >= '0' && text[0] <= '9' && text[1] == 'K';
}

// The superscript digits and minus of a power of ten before a unit (10⁸ km).
constexpr std::u32string_view POWER_CHARS = U"⁰¹²³⁴⁵⁶⁷⁸⁹⁻";

// The caller drops the measure reading at the first character refused here, so a new sign or
// separator in readings must be added to this set too, and to the number characters of
// last_possible_end if a unit can follow it.
bool possible_char(char32_t c) {
    return numbers::is_digit(c) || std::u32string_view(U" ,-.~±¼½¾–x×/").find(c) != std::u32string_view::npos ||
           POWER_CHARS.find(c) != std::u32string_view::npos || tables().input_chars.count(c) > 0;
}

// Walks over the number characters and, at the first character that is none, tries the units that
// begin there, keeping the farthest end. In "5 km/h" the walk stops at byte 2; with keys "km" and
// "km/h" the ends are 4 and 6, and 6 is returned.
std::optional<size_t> last_possible_end(std::string_view text) {
    std::optional<size_t> best;
    size_t at = 0;
    while (at < text.size()) {
        // No unit symbol begins with a number character: the ASCII ones are stepped over at once.
        const char byte = text[at];
        if ((byte >= '0' && byte <= '9') || byte == ' ' || byte == ',' || byte == '-' || byte == '.') {
            ++at;
            continue;
        }
        const std::string_view rest = text.substr(at);
        const char32_t c = common::first_char(rest);
        // An x between digits, or alone between blanks, parts the sides of a size (2x3 m, 2 x 3 m).
        const auto digit_at = [text](size_t i) {
            return i < text.size() && numbers::is_digit(static_cast<unsigned char>(text[i]));
        };
        const bool size_x = c == 'x' && at > 0 &&
                            ((digit_at(at - 1) && digit_at(at + 1)) ||
                             (at > 1 && text[at - 1] == ' ' && digit_at(at - 2) && at + 1 < text.size() &&
                              text[at + 1] == ' ' && digit_at(at + 2)));
        // A slash counts as part of the number only between digits, as in 3/4 kg.
        const bool slash = c == '/' && at > 0 && digit_at(at - 1) && digit_at(at + 1);
        // A times sign after a number, before a power of ten (3 × 10⁸ m/s).
        const bool times =
            c == U'×' && at > 0 && (digit_at(at - 1) || (text[at - 1] == ' ' && at > 1 && digit_at(at - 2)));
        const bool number_char = numbers::is_digit(c) || size_x || slash || times ||
                                 std::u32string_view(U" ,-.¼½¾–").find(c) != std::u32string_view::npos ||
                                 (at > 0 && POWER_CHARS.find(c) != std::u32string_view::npos);
        // A number character skips the lookup, so an x between digits is not taken for the start
        // of a unit.
        const auto it = number_char ? tables().by_first.end() : tables().by_first.find(c);
        if (it != tables().by_first.end()) {
            for (const Unit * u : it->second) {
                if (common::starts_with(rest, u->key)) {
                    best = std::max(best.value_or(0), at + u->key.size());
                }
            }
        }
        if (!number_char) {
            break;
        }
        // Steps by the character's length in UTF-8, since offsets are in bytes: two for ½, three
        // for ⁸.
        at += c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
    }
    return best;
}

void classify(std::string_view text, size_t end, std::vector<lattice::Candidate> & out) {
    // collect looks up the last character of its span, so an empty one ends here.
    if (text.empty()) {
        return;
    }
    const Tables & t = tables();
    // The flags are `one`, then `rate`; the latter switches off the decade test, which concerns
    // the plain unit s.
    collect(text, end, out, t.plain_by_last, true, false);
    collect(text, end, out, t.plain_by_last, false, false);
    collect(text, end, out, t.rate_by_last, true, true);
    collect(text, end, out, t.rate_by_last, false, true);
}

}  // namespace talvex_textnorm::lang::te::measure
