/*
 * Offers weighted readings of a number joined to a unit, the lower weight being preferred.
 * classify_hinted takes off a leading sign; unit_readings then matches a unit at the end of the
 * text and reads what precedes it as a range, decimal, grouped or plain number, while
 * quarter_readings adds spoken halves and quarters as rivals. Both look units up in static indexes
 * keyed by the unit's last character. Tag texts are written in callbacks for the build pass, and
 * Union::materialize finds a candidate again by end, weight and class, so a weight must come out
 * the same in both passes.
 */
#include "measure.h"

#include "../common.h"
#include "../gu/mod.h"
#include "address.h"
#include "mod.h"
#include "numbers.h"
#include "numeric.h"
#include "../../text.h"

#include <unordered_map>
#include <unordered_set>

namespace talvex_textnorm::lang::mr::measure {

namespace {

// These are added to the weights of the numbers read, except HALF_WORD_WEIGHT and
// QUARTER_TO_WEIGHT, which are whole weights: their words come from a literal or a table, not from
// numbers::graph.
constexpr int64_t PRODUCT_WEIGHT = 1200000;
constexpr int64_t UNIT_WEIGHT = 1050000;
constexpr int64_t SHORT_YEAR_WEIGHT = 1000000;
constexpr int64_t HALF_WORD_WEIGHT = 900000;
constexpr int64_t QUARTER_WEIGHT = 1000000;
constexpr int64_t QUARTER_TO_WEIGHT = 600000;

// Holds views, not copies, so the text behind both fields must outlive the static indexes built
// from it.
struct Unit {
    std::string_view key;
    std::string_view word;
};
using UnitIndex = std::unordered_map<char32_t, std::vector<Unit>>;

// Buckets the units by last character, so that a span is compared with the few keys that could end
// it and not with the whole table.
const UnitIndex & units() {
    static const UnitIndex UNITS = [] {
        UnitIndex index;
        for (const gu::Row & row : gu::rows(data("mr-units.tsv"))) {
            index[common::last_char(row.key)].push_back({row.key, row.value});
        }
        // This key is in code, not in the table: number_char has to add its letters as well, and
        // unit_readings gives it a weight of its own.
        index[U'r'].push_back({"yr", "वर्षे"});
        return index;
    }();
    return UNITS;
}

const UnitIndex & quarters() {
    static const UnitIndex QUARTERS = [] {
        UnitIndex index;
        for (const gu::Row & row : gu::rows(data("mr-quarter-units.tsv"))) {
            index[common::last_char(row.key)].push_back({row.key, row.value});
        }
        // A duration word is its own reading, so key and word are the same.
        for (const std::string_view w : gu::lines(data("mr-duration-words.txt"))) {
            index[common::last_char(w)].push_back({w, w});
        }
        return index;
    }();
    return QUARTERS;
}

const std::vector<Unit> & bucket(const UnitIndex & index, char32_t c) {
    // Static because the function returns a reference, which must stay valid when no unit ends
    // with `c`.
    static const std::vector<Unit> NONE;
    const auto it = index.find(c);
    return it == index.end() ? NONE : it->second;
}

const RowMap & paune() {
    static const RowMap PAUNE_MAP = row_map(data("mr-paune.tsv"));
    return PAUNE_MAP;
}

using numbers::Reading;
using numbers::Readings;

// Reads one side of a range. A decimal side becomes a single string, since a range is tagged as
// one integer: "2.5" gives the words of 2, दशांश, then 5 digit by digit. If the part after the
// point can't be read so, the whole text goes to numbers::graph.
Readings range_val(std::string_view text) {
    const size_t point = text.find('.');
    if (point != std::string_view::npos) {
        if (const std::optional<std::string> f = numbers::digitwise(text.substr(point + 1))) {
            Readings readings = numbers::graph(text.substr(0, point));
            for (Reading & r : readings) {
                r.words = lazy::tag([&] { return r.words + " दशांश " + *f; });
            }
            return readings;
        }
    }
    return numbers::graph(text);
}

// The field carries either "true" for a minus or the very words to say, such as सुमारे. The blank
// at the end parts it from the number's field; an empty sign adds nothing.
std::string sign_field(std::string_view sign) {
    if (sign.empty()) {
        return std::string();
    }
    std::string out;
    common::field(out, "negative", sign);
    return out + " ";
}

std::string plain_tag(std::string_view sign, std::string_view words, std::string_view unit) {
    std::string out = "measure { cardinal { " + sign_field(sign);
    common::field(out, "integer", words);
    out += " } ";
    common::field(out, "units", unit);
    return out + " }";
}

// A decade written with a plural "s" ("80s", "1990s") is no measure.
bool decade_plural(std::string_view text) {
    if (!common::ends_with(text, "s")) {
        return false;
    }
    const std::u32string rest = text::decode_utf8(text.substr(0, text.size() - 1));
    // "30s" is held to be a decade and gets no unit reading, but "30 s" keeps its blank, counts
    // three characters and goes on as a measure. So does "100s", with three digits. The length
    // tests also ensure that rest.back() has a character to read.
    const bool shaped = (rest.size() == 2 && is_digit(rest[0]) && !is_zero(rest[0])) ||
                        (rest.size() == 4 && (rest[0] == '1' || rest[0] == '2' || rest[0] == U'१' || rest[0] == U'२'));
    return shaped && all_digits(text.substr(0, text.size() - 1)) && is_zero(rest.back());
}

// Takes off one sign at most and leaves `sign` untouched when there is none, so callers pass it in
// empty. The words set are literals, so the view stays valid after the return.
std::string_view strip_sign(std::string_view text, std::string_view & sign) {
    if (common::starts_with(text, "-")) {
        sign = "true";
        return text.substr(1);
    }
    if (common::starts_with(text, "\u2212")) {
        sign = "true";
        // The cuts are in bytes: this minus sign, ≈, ≥ and ≤ take three in UTF-8, ± takes two.
        return text.substr(3);
    }
    if (common::starts_with(text, "~")) {
        sign = "सुमारे";
        return drop_space_front(text.substr(1));
    }
    if (common::starts_with(text, "±")) {
        sign = "अधिक किंवा उणे";
        return drop_space_front(text.substr(2));
    }
    if (common::starts_with(text, "≈")) {
        sign = "सुमारे";
        return drop_space_front(text.substr(3));
    }
    // A plus only before a measure ("+5 °C"): before a bare number it is a telephone's.
    if (common::starts_with(text, "+")) {
        sign = "अधिक";
        return text.substr(1);
    }
    if (common::starts_with(text, "≥")) {
        sign = "किमान";
        return drop_space_front(text.substr(3));
    }
    if (common::starts_with(text, "≤")) {
        sign = "कमाल";
        return drop_space_front(text.substr(3));
    }
    return text;
}

// Reads "10 x 20" as two tokens in one candidate: the first number with बाय as its unit, then the
// second number, with a unit if one follows. The text is split at the first separator of a kind.
void product(std::string_view text, size_t end, std::vector<lattice::Candidate> & out) {
    std::string_view sign;
    const std::string_view body = strip_sign(text, sign);
    for (const std::string_view sep : {"x", "X", "*"}) {
        const size_t at = body.find(sep);
        if (at == std::string_view::npos) {
            continue;
        }
        const std::string_view left = trim(body.substr(0, at));
        const std::string_view right = trim(body.substr(at + 1));
        const auto sides = [&](std::string_view second, std::string_view unit) {
            // Decoded so that MAX_DIGITS counts characters: a Devanagari digit takes three bytes.
            const std::u32string digits = text::decode_utf8(second);
            if (second.empty() || !all_digits(second) || digits.size() > numbers::MAX_DIGITS) {
                return;
            }
            for (const Reading & a : numbers::graph(left)) {
                numbers::enumerate(digits.data(), digits.size(), [&](std::string b, int64_t wb) {
                    push(out, end, a.weight + wb + PRODUCT_WEIGHT, MEASURE, [&] {
                        std::string tag = "measure { cardinal { " + sign_field(sign);
                        common::field(tag, "integer", a.words);
                        // The second closing brace ends the token around this candidate, and
                        // "tokens {" opens another, left open for the brace that would have closed
                        // the first. The braces balance over the whole text, so a change to one
                        // end needs its match at the other.
                        tag += " } units: \"बाय\" } } tokens { ";
                        tag += unit.empty() ? "" : "measure { ";
                        tag += "cardinal { " + sign_field(sign);
                        common::field(tag, "integer", b);
                        if (unit.empty()) {
                            return tag + " }";
                        }
                        tag += " } ";
                        common::field(tag, "units", unit);
                        return tag + " }";
                    });
                });
            }
        };
        sides(right, {});
        // The unit after the last side belongs to the whole: 30x40 cm.
        if (right.empty() || all_digits(right)) {
            continue;
        }
        for (const Unit & u : bucket(units(), common::last_char(right))) {
            // For "30x40 cm" the key "cm" leaves "40". A shorter key that also fits, such as "m",
            // would leave "40 c", which `sides` turns down as not all digits.
            if (right.size() > u.key.size() && common::ends_with(right, u.key)) {
                sides(drop_space_back(right.substr(0, right.size() - u.key.size())), u.word);
            }
        }
    }
}

// Expects `text` without its sign and not empty. Several keys may fit one ending, and each is
// tried; the number before it then takes the first form that matches: range, decimal, grouped,
// plain.
void unit_readings(std::string_view text, std::string_view sign, size_t end, std::vector<lattice::Candidate> & out) {
    // A range, or a pair over a slash ("120/80 mmHg").
    static constexpr std::pair<std::string_view, std::string_view> RANGE_MARKS[] = {
        {" - ", " ते "}, {" \u2013 ", " ते "}, {" \u2014 ", " ते "}, {"-", " ते "},
        {"\u2013", " ते "}, {"\u2014", " ते "}, {"/", " बटे "}};
    for (const Unit & u : bucket(units(), common::last_char(text))) {
        if (text.size() <= u.key.size() || !common::ends_with(text, u.key)) {
            continue;
        }
        // At most one blank is dropped, and the size checks below tell whether there was one: "4K"
        // has 1 + 1 bytes of 2, so it is glued, while "300 K" has 3 + 1 of 5.
        const std::string_view number = drop_space_back(text.substr(0, text.size() - u.key.size()));
        if (number.empty()) {
            continue;
        }
        // "1st", "21st" are English ordinals, no stones.
        if (u.key == "st" && number.size() + u.key.size() == text.size() && common::ends_with(number, "1")) {
            continue;
        }
        // Written onto the number, K is a screen's resolution (4K), not kelvin (300 K), and x is a
        // letter (2x + 1), not the "by" of 8 x 2.
        if ((u.key == "K" || u.key == "x") && number.size() + u.key.size() == text.size()) {
            continue;
        }
        // Ranges come before decimals because a side may hold a point: "1.5-2 kg" split at its
        // point would give "1" and "5-2". Once a mark is found, the other forms are not tried,
        // even if a side has no reading.
        bool ranged = false;
        for (const auto & pair : RANGE_MARKS) {
            const std::string_view mark = pair.first;
            const std::string_view joiner = pair.second;
            const size_t at = number.find(mark);
            if (at == std::string_view::npos) {
                continue;
            }
            ranged = true;
            const Readings left = range_val(trim(number.substr(0, at)));
            const Readings right = range_val(trim(number.substr(at + mark.size())));
            for (const Reading & l : left) {
                for (const Reading & r : right) {
                    push(out, end, l.weight + r.weight + UNIT_WEIGHT, MEASURE,
                         [&] { return plain_tag(sign, l.words + std::string(joiner) + r.words, u.word); });
                }
            }
            break;
        }
        if (ranged) {
            continue;
        }
        // A number with a point ends here, with or without a reading; it never falls through to
        // the forms below.
        const size_t point = number.find('.');
        if (point != std::string_view::npos) {
            const std::optional<std::string> f = numbers::digitwise(number.substr(point + 1));
            if (!f) {
                continue;
            }
            const auto push_decimal = [&](const std::string & words, int64_t weight) {
                push(out, end, weight + UNIT_WEIGHT, MEASURE, [&] {
                    std::string tag = "measure { decimal { " + sign_field(sign);
                    common::field(tag, "integer_part", words);
                    tag.push_back(' ');
                    common::field(tag, "fractional_part", *f);
                    tag += " } ";
                    common::field(tag, "units", u.word);
                    return tag + " }";
                });
            };
            const std::string_view whole = number.substr(0, point);
            if (whole.find(',') != std::string_view::npos) {
                // A grouped whole part: "1,234.5 kWh".
                numeric::for_each_cardinal(
                    whole, false, [&](const std::string & words, int64_t weight) { push_decimal(words, weight); });
            } else {
                for (const Reading & i : numbers::graph(whole)) {
                    push_decimal(i.words, i.weight);
                }
            }
            continue;
        }
        if (number.find(',') != std::string_view::npos) {
            // A number grouped with commas: "1,500 kg".
            numeric::for_each_cardinal(number, false, [&](std::string words, int64_t weight) {
                push(out, end, weight + UNIT_WEIGHT, MEASURE, [&] { return plain_tag(sign, words, u.word); });
            });
            continue;
        }
        // Counts characters, not bytes, so Devanagari digits are treated alike. "12 yr" adds
        // 1000000 and "2020 yr" 1050000, which favours a short count of years.
        const bool short_year = u.key == "yr" && char_count(number) < 4;
        for (const Reading & n : numbers::graph(number)) {
            push(out, end, n.weight + (short_year ? SHORT_YEAR_WEIGHT : UNIT_WEIGHT), MEASURE,
                 [&] { return plain_tag(sign, n.words, u.word); });
        }
    }
}

// `text` less `ending` and one blank before it, when it ends with it.
bool before_ending(std::string_view text, std::string_view ending, std::string_view & whole) {
    if (!common::ends_with(text, ending)) {
        return false;
    }
    // `whole` is set only on a match, and may come out empty when nothing stands before the
    // ending.
    whole = drop_space_back(text.substr(0, text.size() - ending.size()));
    return true;
}

// Adds to the decimal readings of unit_readings and does not replace them; the weights decide.
// "2.25" becomes सव्वा with the words of 2, "3.5" साडे with the words of 3, while 1.5 and 2.5 have
// words of their own.
void quarter_readings(std::string_view text, std::string_view sign, size_t end, std::vector<lattice::Candidate> & out) {
    for (const Unit & u : bucket(quarters(), common::last_char(text))) {
        if (text.size() <= u.key.size() || !common::ends_with(text, u.key)) {
            continue;
        }
        const std::string_view number = drop_space_back(text.substr(0, text.size() - u.key.size()));
        if (number.empty()) {
            continue;
        }
        const auto word_form = [&](int64_t weight, std::string words) {
            push(out, end, weight, MEASURE, [&] { return plain_tag(sign, words, u.word); });
        };
        if (number == "1.5" || number == "१.५") {
            word_form(HALF_WORD_WEIGHT, "दीड");
        }
        if (number == "2.5" || number == "२.५") {
            word_form(HALF_WORD_WEIGHT, "अडीच");
        }
        std::string_view whole;
        // No quarter or half more than nothing: "0.5 s" is शून्य दशांश पाच.
        const auto above_zero = [&] { return whole != "0" && whole != "०"; };
        for (const std::string_view ending : {".25", ".२५"}) {
            // The order matters: above_zero looks at `whole`, which before_ending has to fill
            // first.
            if (before_ending(number, ending, whole) && above_zero()) {
                for (const Reading & n : numbers::graph(whole)) {
                    word_form(n.weight + QUARTER_WEIGHT, lazy::tag([&] { return "सव्वा " + n.words; }));
                }
                break;
            }
        }
        // The point is part of the ending, so "3.25" does not match here; "3.50" does not either
        // and keeps its decimal reading.
        for (const std::string_view ending : {".5", ".५"}) {
            if (before_ending(number, ending, whole)) {
                // 1.5 and 2.5 were read above as दीड and अडीच, so they get no साडे.
                if (whole != "1" && whole != "2" && whole != "१" && whole != "२" && above_zero()) {
                    for (const Reading & n : numbers::graph(whole)) {
                        word_form(n.weight + QUARTER_WEIGHT, lazy::tag([&] { return "साडे " + n.words; }));
                    }
                }
                break;
            }
        }
        for (const std::string_view ending : {".75", ".७५"}) {
            if (before_ending(number, ending, whole)) {
                // The table is looked up by the whole part as written and gives the word said
                // after पावणे. A whole part it lacks gets no such reading.
                if (const std::optional<std::string_view> next = find(paune(), whole)) {
                    word_form(QUARTER_TO_WEIGHT, "पावणे " + std::string(*next));
                }
                break;
            }
        }
    }
}

}  // namespace

// The dispatcher asks this before it calls the tagger for an ordinary measure, so a key missing
// from both indexes is never tried there.
bool unit_end(char32_t c) {
    return units().count(c) > 0 || quarters().count(c) > 0;
}

// The dispatcher gives up on a measure at the first character outside its set, to which this
// alphabet belongs. A new source of keys must therefore be added here too, or spans would be cut
// off in the middle of a unit.
bool number_char(char32_t c) {
    static const std::unordered_set<char32_t> ALPHABET = [] {
        std::unordered_set<char32_t> set;
        const auto add = [&set](std::string_view text) {
            for (const char32_t ch : text::decode_utf8(text)) {
                set.insert(ch);
            }
        };
        for (const char * table : {"mr-units.tsv", "mr-quarter-units.tsv", "mr-scale-words.tsv"}) {
            for (const gu::Row & row : gu::rows(data(table))) {
                add(row.key);
            }
        }
        add("yr");
        for (const std::string_view w : gu::lines(data("mr-duration-words.txt"))) {
            add(w);
        }
        return set;
    }();
    return ALPHABET.count(c) > 0;
}

void classify_hinted(std::string_view text, size_t end, std::vector<lattice::Candidate> & out, bool city_hint,
                     bool address_hint, bool times_hint) {
    if (city_hint) {
        address::classify_place(text, end, out);
    }
    if (address_hint) {
        address::classify_keyword(text, end, out);
    }
    if (times_hint) {
        // Runs before the decade check and on the signed text, since `product` takes the sign off
        // itself.
        product(text, end, out);
    }
    if (text.empty() || decade_plural(text)) {
        return;
    }
    std::string_view sign;
    // The sign must go first: unit_readings would otherwise take the minus of "-5 kg" for a range
    // mark with nothing on its left.
    const std::string_view rest = strip_sign(text, sign);
    // A sign alone leaves nothing, and both readers below start from the last character.
    if (rest.empty()) {
        return;
    }
    unit_readings(rest, sign, end, out);
    quarter_readings(rest, sign, end, out);
}

}  // namespace talvex_textnorm::lang::mr::measure
