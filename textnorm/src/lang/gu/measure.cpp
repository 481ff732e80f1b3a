/*
 * Turns a span of Gujarati text into candidate `measure` tags: a number with a unit, a range or
 * size with one, a quarter or half of a unit, or an address. `classify_hinted` is the way in; it
 * tries the address readings first, then lets only spans that open with a digit or a sign reach
 * the unit readings. Those find their units by the last character of the text in the tables behind
 * `units()` and `quarters()`, take the number from what precedes the unit, and append to `out`.
 * Keyword addresses instead go through a small lattice over the characters, which keeps a few
 * cheapest readings per position. Data tables and indexes are function statics, built on first
 * use. While `lazy::BUILD` is off the tag strings stay empty but ends and weights are still
 * pushed.
 */
#include "measure.h"

#include "../../text.h"
#include "../common.h"
#include "mod.h"
#include "address.h"
#include "numbers.h"
#include "numeric.h"
#include "serial.h"

#include <algorithm>

namespace talvex_textnorm::lang::gu::measure {

namespace {

constexpr size_t POSTAL_DIGITS = 6;
// Counted in characters for a side of a size or the whole part before a quarter, so a dot and
// decimals count too, but in digits for the ends of a range.
constexpr size_t MAX_OPERAND_CHARS = 7;
// The right of a size's first sign: two sides and a sign between blanks ("1200 x 18").
constexpr size_t MAX_RIGHT_SIDES_CHARS = 2 * MAX_OPERAND_CHARS + 3;
// An exclusive bound: a number of seven digits still takes a unit, one of eight does not. The "yr"
// unit is exempt.
constexpr size_t MAX_UNIT_DIGITS = 8;
constexpr std::string_view CURRENCY_SIGNS[] = {"$", "₹", "€", "£"};
// Weights are added to those of the number readings, while the two bonuses are subtracted from a
// number candidate's weight once a unit has been found after it.
constexpr int64_t DIMENSION_WEIGHT = 1200000;
constexpr int64_t RANGE_WEIGHT = 1050000;
constexpr int64_t UNIT_BONUS = 50000;
constexpr int64_t SHORT_YEAR_BONUS = 100000;
constexpr int64_t PONA_WEIGHT = 600000;
constexpr int64_t IRREGULAR_QUARTER_WEIGHT = 900000;

// A decimal ending that is spoken as a word before the number instead of digit by digit.
struct Fraction {
    std::string_view suffix;
    std::string_view word;
    // Added to the weight of the whole part's reading. The પોણા entries do not go through that
    // sum: `quarter_readings` pushes them with PONA_WEIGHT.
    int64_t          weight;
};

// Each ending stands once with ASCII and once with Gujarati digits. The match takes in the dot, so
// "2.5" fits ".5" but "2.50" fits no entry and is left to the decimal readings.
constexpr Fraction FRACTIONS[] = {
    {".5", "સાડા", 1000000}, {".૫", "સાડા", 1000000}, {".25", "સવા", 1000000},
    {".૨૫", "સવા", 1000000}, {".75", "પોણા", 600000},  {".૭૫", "પોણા", 600000},
};

// Case endings written onto a sign or a Latin unit ("10%નો", "5 kmમાં"); the unit's words
// take the ending ("દસ ટકાનો").
constexpr std::string_view CASE_ENDINGS[] = {"ની", "નો", "ના", "નું", "ને", "માં", "થી"};
// The units' short forms in the script.
constexpr std::string_view SHORT_UNITS[] = {"કિમી", "સેમી", "મીમી", "મિમી", "કિગ્રા", "મિગ્રા", "મિલી"};

using Readings = std::vector<numbers::Reading>;

// The negative field of a leading sign, and the number after it.
std::pair<std::string_view, std::string_view> sign_prefix(std::string_view text) {
    // The cut lengths are the UTF-8 sizes of the signs: one byte for "-" and "~", two for "±",
    // three for the others. A new sign needs its own byte length here, or the number would start
    // in the middle of a character. Blanks are dropped after the approximate and bounding signs
    // but not after a minus.
    if (common::starts_with(text, "-")) {
        return {"negative: \"true\" ", text.substr(1)};
    }
    if (common::starts_with(text, "\u2212")) {
        return {"negative: \"true\" ", text.substr(3)};
    }
    if (common::starts_with(text, "~")) {
        return {"negative: \"આશરે\" ", drop_space_front(text.substr(1))};
    }
    if (common::starts_with(text, "±")) {
        return {"negative: \"વત્તા કે ઓછા\" ", drop_space_front(text.substr(2))};
    }
    if (common::starts_with(text, "≈")) {
        return {"negative: \"આશરે\" ", drop_space_front(text.substr(3))};
    }
    if (common::starts_with(text, "≥")) {
        return {"negative: \"ઓછામાં ઓછા\" ", drop_space_front(text.substr(3))};
    }
    if (common::starts_with(text, "≤")) {
        return {"negative: \"વધુમાં વધુ\" ", drop_space_front(text.substr(3))};
    }
    return {"", text};
}

// Counts characters rather than bytes, so Gujarati digits, three bytes each, weigh the same as
// ASCII ones.
size_t digit_count(std::string_view text) {
    size_t n = 0;
    for (size_t i = 0; i < text.size();) {
        n += is_digit(text::next_char(text, i)) ? 1 : 0;
    }
    return n;
}

// Skips the string work when tags are not being built; the callers still push the candidate with
// its weight.
std::string wrapped(std::string_view inner, std::string_view unit) {
    if (!lazy::BUILD) {
        return {};
    }
    return "measure { " + std::string(inner) + " units: \"" + std::string(unit) + "\" }";
}

void push(std::vector<lattice::Candidate> & out, size_t end, int64_t weight, std::string tag) {
    out.push_back({std::move(tag), end, weight, MEASURE});
}

std::string cardinal_text(std::string_view sign, std::string_view integer) {
    if (!lazy::BUILD) {
        return {};
    }
    return "cardinal { " + std::string(sign) + "integer: \"" + std::string(integer) + "\" }";
}

// Whether `text` less a final "s" is a decade ("80", "1990").
bool decade(std::string_view text) {
    if (!common::ends_with(text, "s")) {
        return false;
    }
    // "80s" passes as two digits with a nonzero first, "1990s" as four digits starting with 1 or
    // 2. "85s" fails on its last digit, "100s" on its length and "3000s" on its first digit, so
    // these can still be read as a number of units.
    const std::string_view stem = text.substr(0, text.size() - 1);
    const size_t n = char_count(stem);
    if (stem.empty() || digit_count(stem) != n || digit_value(common::last_char(stem)) != 0) {
        return false;
    }
    const char32_t first = common::first_char(stem);
    return (n == 2 && digit_value(first) != 0) || (n == 4 && (first == '1' || first == '2' || first == U'૧' || first == U'૨'));
}

// Without a dot the text goes to `numbers::graph` whole. With one, "12.5" gives the readings of
// "12", each followed by દશાંશ and the digits of "5" one by one. A fraction that cannot be read
// digit by digit empties the result, and the weight stays that of the whole part.
Readings range_value(std::string_view text) {
    const size_t dot = text.find('.');
    if (dot == std::string_view::npos) {
        return numbers::graph(text);
    }
    const std::optional<std::string> f = numbers::digitwise(text.substr(dot + 1));
    if (!f) {
        return {};
    }
    Readings out = numbers::graph(text.substr(0, dot));
    for (numbers::Reading & r : out) {
        r.words = lazy::BUILD ? r.words + " દશાંશ " + *f : std::string();
    }
    return out;
}

// The readings of a side of a size: a number's or a decimal's, or those of the sides parted by
// a further sign ("60 x 75" of "120 x 60 x 75 સેમી"), which read with બાય.
Readings side_readings(std::string_view text) {
    const size_t at = text.find_first_of("*xX");
    if (at == std::string_view::npos) {
        return range_value(text);
    }
    // Splits at the first sign and recurses on the rest, so "60 x 75 x 90" nests to the right.
    // Only the front reading of each part is kept, which leaves one reading for a chain however
    // many its numbers have; the weights add up. One unreadable part rejects the whole chain.
    const Readings first = range_value(drop_space_back(text.substr(0, at)));
    const Readings rest = side_readings(drop_space_front(text.substr(at + 1)));
    if (first.empty() || rest.empty()) {
        return {};
    }
    const std::string words = lazy::BUILD ? first.front().words + " બાય " + rest.front().words : std::string();
    return {{words, first.front().weight + rest.front().weight}};
}

// Tries each sign as the one between the left side and the rest. The left side must be a single
// number or decimal, while the right may hold further signs, which `side_readings` joins. So "120
// x 60 x 75" is read from its first sign, with "60 x 75" as the right side; at the second sign the
// left side "120 x 60" has eight characters and is over the bound.
void dimensions(std::string_view text, size_t end, std::vector<lattice::Candidate> & out) {
    static const std::vector<UnitIndex::Unit> NO_UNITS;
    for (size_t p = 0; p < text.size(); ++p) {
        if (text[p] != '*' && text[p] != 'x' && text[p] != 'X') {
            continue;
        }
        // The sides may stand apart from the sign ("2 x 500 mg").
        const auto left_side = sign_prefix(drop_space_back(text.substr(0, p)));
        const auto right_side = sign_prefix(drop_space_front(text.substr(p + 1)));
        const std::string_view lneg = left_side.first;
        const std::string_view left = left_side.second;
        const std::string_view rneg = right_side.first;
        const std::string_view right = right_side.second;
        // Computed once per sign, since the plain reading and each unit reading of the right side
        // share the same left side. An overlong left side gives no readings, so the loops in
        // `sides` then push nothing.
        const Readings lefts = char_count(left) > MAX_OPERAND_CHARS ? Readings() : range_value(left);
        const auto sides = [&](std::string_view number, std::string_view unit) {
            if (char_count(number) > MAX_RIGHT_SIDES_CHARS) {
                return;
            }
            for (const numbers::Reading & l : lefts) {
                for (const numbers::Reading & r : side_readings(number)) {
                    std::string tag;
                    if (lazy::BUILD) {
                        std::string last = "cardinal { " + std::string(rneg) + "integer: \"" + r.words + "\" }";
                        if (!unit.empty()) {
                            last = "measure { " + last + " units: \"" + std::string(unit) + "\" }";
                        }
                        // The braces do not balance on their own: the third closing brace ends a
                        // `tokens {` that must already enclose the tag, and the `tokens {` opened
                        // here is left for that enclosing text to close. The size thus becomes two
                        // tokens, the left number with બાય as its unit and then the right side.
                        tag = "measure { cardinal { " + std::string(lneg) + "integer: \"" + l.words +
                              "\" } units: \"બાય\" } } tokens { " + last;
                    }
                    push(out, end, l.weight + DIMENSION_WEIGHT + r.weight, std::move(tag));
                }
            }
        };
        sides(right, {});
        // The unit after the last side belongs to the whole: 2 x 500 mg.
        for (const UnitIndex::Unit & unit : right.empty() ? NO_UNITS : units().ending_with(common::last_char(right))) {
            // The strict size test leaves something before the unit. In "2 x 500 mg" the right
            // side "500 mg" loses "mg" and then its blank, so "500" is read and the unit's words
            // go into the inner measure.
            if (unit.first.size() < right.size() && common::ends_with(right, unit.first)) {
                sides(trim_blanks_end(right.substr(0, right.size() - unit.first.size())), unit.second);
            }
        }
    }
}

// Goes through the units that share the last character of the text and tests each for a full match
// at the end. What precedes the unit is read in two ways: as a pair of numbers around a separator,
// and as a single number through `numeric::classify`. `ending` is a case ending the caller has
// already cut off; it is glued back onto the unit's words.
void unit_readings(std::string_view text, size_t end, std::vector<lattice::Candidate> & out,
                   std::string_view ending = {}) {
    // An ordinal abbreviation ("21st") is no number with a unit ("st").
    if (find(numeric::exception_index(), text)) {
        return;
    }
    for (const UnitIndex::Unit & unit : units().ending_with(common::last_char(text))) {
        const std::string_view key = unit.first;
        // A unit needs a number before it, so a text that is nothing but the unit is passed over
        // here, and one with only blanks before it a few lines below.
        if (key.size() >= text.size() || !common::ends_with(text, key)) {
            continue;
        }
        const std::string_view n = trim_blanks_end(text.substr(0, text.size() - key.size()));
        if (n.empty()) {
            continue;
        }
        const std::string words = std::string(unit.second) + std::string(ending);
        // A range, or a pair over a slash ("120/80 mmHg").
        constexpr std::pair<std::string_view, std::string_view> PAIRS[] = {
            {"-", " થી "}, {"\u2013", " થી "}, {"\u2014", " થી "}, {"/", " ના છેદમાં "}};
        for (const auto & [sep, joiner] : PAIRS) {
            // Only the first occurrence of each separator is tried. For "120/80 mmHg" the slash
            // gives "120" and "80", joined by ના છેદમાં, at the sum of their weights plus
            // RANGE_WEIGHT.
            const size_t at = n.find(sep);
            if (at == std::string_view::npos) {
                continue;
            }
            std::string_view a = n.substr(0, at);
            std::string_view b = n.substr(at + sep.size());
            // Blanks around the separator are dropped only as a pair, one from each side: "10 -
            // 20" becomes "10" and "20", while "10 -20" keeps its blank in the first operand.
            if (!a.empty() && !b.empty() && common::ends_with(a, " ") && common::starts_with(b, " ")) {
                a.remove_suffix(1);
                b.remove_prefix(1);
            }
            if (digit_count(a) > MAX_OPERAND_CHARS || digit_count(b) > MAX_OPERAND_CHARS) {
                continue;
            }
            for (const numbers::Reading & ra : range_value(a)) {
                for (const numbers::Reading & rb : range_value(b)) {
                    push(out, end, ra.weight + RANGE_WEIGHT + rb.weight,
                         wrapped(lazy::BUILD ? "cardinal { integer: \"" + ra.words + std::string(joiner) + rb.words + "\" }"
                                             : std::string(),
                                 words));
                }
            }
        }
        std::vector<lattice::Candidate> numbers_of;
        numeric::classify(n, end, numbers_of);
        // Commas read only as the groups of one number ("25,000 km", "1,234.5 km"), not as a list.
        const bool comma =
            n.find(',') != std::string_view::npos && numeric::cardinal(n.substr(0, n.find('.'))).empty();
        const size_t digits = digit_count(n);
        for (const lattice::Candidate & k : numbers_of) {
            // Ordinals, dates and whatever else the numeric classifier may offer are dropped here;
            // a unit goes only with candidates marked LISTED or DECIMAL.
            if ((k.id != LISTED && k.id != DECIMAL) || comma) {
                continue;
            }
            // A decimal candidate counts only if the text really holds a dot and ends in a digit,
            // which keeps out number forms with trailing words or signs.
            if (k.id == DECIMAL && (n.find('.') == std::string_view::npos || !is_digit(common::last_char(n)))) {
                continue;
            }
            // Leaves out the expensive listed readings, so a unit does not multiply each unlikely
            // reading of the number.
            if (k.id == LISTED && k.weight > 1100000) {
                continue;
            }
            if (key == "yr") {
                // A number of up to three characters gets an extra reading with વર્ષ, and its
                // larger bonus makes it 50000 lighter than the reading with the table's words
                // pushed next. "5 yr" therefore yields both.
                if (k.id == LISTED && char_count(n) <= 3) {
                    push(out, end, k.weight - SHORT_YEAR_BONUS, wrapped(k.text, "વર્ષ" + std::string(ending)));
                }
                push(out, end, k.weight - UNIT_BONUS, wrapped(k.text, words));
            } else if (digits < MAX_UNIT_DIGITS) {
                // A temperature below zero is said with માઇનસ: -2°C માઇનસ બે ડિગ્રી સેલ્સિયસ.
                constexpr std::string_view MINUS = "negative: \"true\"";
                std::string number = k.text;
                // The blank after ડિગ્રી in the test matters: only units whose words go on after
                // it, such as a named scale, change the sign's word. When no tag text was built
                // there is nothing to find and the number passes through unchanged.
                if (const size_t at = number.find(MINUS);
                    at != std::string::npos && common::starts_with(words, "ડિગ્રી ")) {
                    number.replace(at, MINUS.size(), "negative: \"માઇનસ\"");
                }
                push(out, end, k.weight - UNIT_BONUS, wrapped(number, words));
            }
        }
    }
}

// Reads a quarter, half or three quarters before a unit with the idiomatic words: "3.5" becomes
// સાડા with the reading of "3". The sign is split off first, so it lands in the negative field and
// not in the whole part. A text that is only the unit leaves nothing for a fraction to match and
// yields no candidate.
void quarter_readings(std::string_view text, size_t end, std::vector<lattice::Candidate> & out) {
    for (const UnitIndex::Unit & unit : quarters().ending_with(common::last_char(text))) {
        if (unit.first.size() > text.size() || !common::ends_with(text, unit.first)) {
            continue;
        }
        const auto [neg, r] = sign_prefix(trim_blanks_end(text.substr(0, text.size() - unit.first.size())));
        for (const Fraction & f : FRACTIONS) {
            if (!common::ends_with(r, f.suffix)) {
                continue;
            }
            const std::string_view whole = r.substr(0, r.size() - f.suffix.size());
            if (f.word == "પોણા") {
                // Three quarters is said as a quarter short of the next number, so the whole part
                // is looked up in an index that supplies the word to say, instead of being read by
                // `numbers::graph`. A whole part the index lacks gives no reading.
                if (const std::optional<std::string_view> next = find(numeric::paune_index(), whole)) {
                    push(out, end, PONA_WEIGHT,
                         wrapped(cardinal_text(neg, std::string(f.word) + " " + std::string(*next)), unit.second));
                }
                continue;
            }
            // No quarter or half more than nothing: "0.5 s" is શૂન્ય દશાંશ પાંચ.
            if (char_count(whole) <= MAX_OPERAND_CHARS && whole != "0" && whole != "૦") {
                for (const numbers::Reading & reading : numbers::graph(whole)) {
                    push(out, end, reading.weight + f.weight,
                         wrapped(cardinal_text(neg, lazy::BUILD ? std::string(f.word) + " " + reading.words : std::string()),
                                 unit.second));
                }
            }
            // One and a half and two and a half have words of their own, દોઢ and અઢી. They come in
            // addition to any regular સાડા reading from above and carry 900000, against at least
            // the 1000000 of the table entry plus the number's own weight.
            if (f.word == "સાડા" && (whole == "1" || whole == "૧")) {
                push(out, end, IRREGULAR_QUARTER_WEIGHT, wrapped(cardinal_text(neg, "દોઢ"), unit.second));
            } else if (f.word == "સાડા" && (whole == "2" || whole == "૨")) {
                push(out, end, IRREGULAR_QUARTER_WEIGHT, wrapped(cardinal_text(neg, "અઢી"), unit.second));
            }
        }
    }
}

// `ending_with` hands out references, so the empty answer needs an object that outlives the call.
const std::vector<UnitIndex::Unit> NO_UNITS;

// The static keeps the table's view after the first call, so later callers share one lookup of the
// data. The other text accessors here work the same way.
std::string_view units_text() {
    static const std::string_view TEXT = data("gu-units.tsv");
    return TEXT;
}
std::string_view quarter_units_text() {
    static const std::string_view TEXT = data("gu-quarter-units.tsv");
    return TEXT;
}
std::string_view quarter_words_text() {
    static const std::string_view TEXT = data("gu-quarter-words.txt");
    return TEXT;
}

// The end of the postal code after `name` at the start of `text`, if it stands there.
std::optional<size_t> place_end(std::string_view text, std::string_view name) {
    if (text.size() <= name.size() || !common::starts_with(text, name)) {
        return std::nullopt;
    }
    size_t at = name.size();
    // One comma straight after the name is allowed, but it must be followed by something.
    if (text[at] == ',') {
        if (++at == text.size()) {
            return std::nullopt;
        }
    }
    size_t next = at;
    // `next` runs ahead of `at` and is taken over only when the character was a blank, so the
    // first digit is not swallowed. Blanks are optional: the code may follow the name or the comma
    // directly.
    while (at < text.size() && text::is_lattice_space(text::next_char(text, next))) {
        at = next;
    }
    // For the name "સુરત" and the text "સુરત, 123456" the offset goes from 12 bytes to 13 after
    // the comma, 14 after the blank and 20 after the six digits. A Gujarati digit advances it by
    // three bytes instead of one.
    for (size_t k = 0; k < POSTAL_DIGITS; ++k) {
        if (at == text.size() || !is_digit(text::next_char(text, at))) {
            return std::nullopt;
        }
    }
    return at;
}

}  // namespace

// Files a unit under its last character: arrays for ASCII and for the Gujarati block U+0A80 to
// U+0AFF, a map for the rest. An empty unit has no last character and is ignored. Equal units are
// not merged, so a unit listed twice yields both of its word forms.
void UnitIndex::add(std::string_view unit, std::string_view words) {
    if (unit.empty()) {
        return;
    }
    const char32_t c = common::last_char(unit);
    if (c < 0x80) {
        ascii_[c].emplace_back(unit, words);
    } else if (c >= 0x0A80 && c <= 0x0AFF) {
        gujarati_[c - 0x0A80].emplace_back(unit, words);
    } else {
        others_[c].emplace_back(unit, words);
    }
}

const std::vector<UnitIndex::Unit> & UnitIndex::ending_with(char32_t c) const {
    // The ranges must stay the same as in `add`, or units would be filed in one table and sought
    // in another.
    if (c < 0x80) {
        return ascii_[c];
    }
    if (c >= 0x0A80 && c <= 0x0AFF) {
        return gujarati_[c - 0x0A80];
    }
    const auto it = others_.find(c);
    return it == others_.end() ? NO_UNITS : it->second;
}

const UnitIndex & units() {
    static const UnitIndex UNITS = [] {
        UnitIndex index;
        for (const Row & row : rows(units_text())) {
            index.add(row.key, row.value);
        }
        return index;
    }();
    return UNITS;
}

const UnitIndex & quarters() {
    static const UnitIndex QUARTERS = [] {
        UnitIndex index;
        for (const Row & row : rows(quarter_units_text())) {
            index.add(row.key, row.value);
        }
        // The quarter words are spoken exactly as written, so each serves as both key and words.
        for (const std::string_view word : lines(quarter_words_text())) {
            index.add(word, word);
        }
        return index;
    }();
    return QUARTERS;
}

// Gathers the characters of what can be written after a number: unit, quarter and scale keys,
// quarter words and case endings. Only the keys of the tables count, not their spoken words. A
// further list of written suffixes would have to be added here for its characters to be accepted.
bool number_char(char32_t c) {
    static const Alphabet ALPHABET = [] {
        Alphabet a;
        for (const std::string_view t : {units_text(), quarter_units_text(), numeric::scale_text()}) {
            for (const Row & row : rows(t)) {
                a.add_all(row.key);
            }
        }
        for (const std::string_view word : lines(quarter_words_text())) {
            a.add_all(word);
        }
        for (const std::string_view ending : CASE_ENDINGS) {
            a.add_all(ending);
        }
        return a;
    }();
    return ALPHABET.has(c);
}

std::string_view cities_text() {
    static const std::string_view TEXT = data("gu-cities.txt");
    return TEXT;
}
std::string_view states_text() {
    static const std::string_view TEXT = data("gu-states.txt");
    return TEXT;
}

std::optional<size_t> city_prefix_end(std::string_view text) {
    // Grouping the names by first character means a call compares only the names that could match.
    // A line's name ends at its tab, or at the line's end if there is none.
    static const std::unordered_map<char32_t, std::vector<std::string_view>> NAMES = [] {
        std::unordered_map<char32_t, std::vector<std::string_view>> map;
        for (const std::string_view t : {cities_text(), states_text()}) {
            for (const std::string_view line : lines(t)) {
                const std::string_view name = line.substr(0, line.find('\t'));
                if (!name.empty()) {
                    map[common::first_char(name)].push_back(name);
                }
            }
        }
        return map;
    }();
    if (text.empty()) {
        return std::nullopt;
    }
    const auto it = NAMES.find(common::first_char(text));
    if (it == NAMES.end()) {
        return std::nullopt;
    }
    std::optional<size_t> best;
    for (const std::string_view name : it->second) {
        const std::optional<size_t> e = place_end(text, name);
        // Several names can start the same text, one being the beginning of another, so the
        // furthest end is kept rather than the first match.
        if (e && (!best || *e > *best)) {
            best = e;
        }
    }
    return best;
}

namespace {

constexpr int64_t POSTAL_WEIGHT = 2100000;
// Added to the total cost of a path through the address lattice; a postal reading has the fixed
// POSTAL_WEIGHT instead.
constexpr int64_t ADDRESS_WEIGHT = 1100000;
constexpr int64_t PLAIN_RUN_COST = 100000;
// Charged for each number piece, so cutting a number up costs more: "1234" read by its digits
// costs 500000, while "12" and "34" cost 1000000 plus the weights of their readings.
constexpr int64_t NUMBER_COST = 500000;
// Taken off the weight of an ordinal from the numeric classifier, to bring it down to the scale of
// the edge costs.
constexpr int64_t ORDINAL_OFFSET = 1100100;
constexpr size_t WINDOW_WORDS = 5;
// The genitive words between a measure and the flat or house it measures.
constexpr std::initializer_list<std::u32string_view> GENITIVES = {U"નો", U"ની", U"નું", U"ના", U"નાં"};
// The readings kept at one position of the address lattice: the cheapest, ties by text.
constexpr size_t MAX_READINGS_PER_POSITION = 4;

std::string address_tag(std::string_view words) {
    if (!lazy::BUILD) {
        return {};
    }
    return "measure { units: \"address\" cardinal { integer: \"" + std::string(words) +
           "\" } preserve_order: true }";
}

// Accepts the words on one side of a marker if there are at most WINDOW_WORDS of them and the text
// does not open with a boundary character. A word is counted where a non-boundary character
// follows a boundary or the start, so runs of blanks or commas add nothing. Empty text passes.
bool window(std::string_view text) {
    if (text.empty()) {
        return true;
    }
    size_t words = 0;
    bool prev_boundary = true;
    for (size_t i = 0; i < text.size();) {
        const bool b = address::boundary(text::next_char(text, i));
        if (prev_boundary && !b) {
            ++words;
        }
        prev_boundary = b;
    }
    return !address::boundary(common::first_char(text)) && words <= WINDOW_WORDS;
}

std::string_view trim_boundaries_end(std::string_view s) {
    while (!s.empty()) {
        size_t start = s.size() - 1;
        // Steps back over UTF-8 continuation bytes, those of the form 10xxxxxx, to the first byte
        // of the last character, so that a whole character is decoded and cut.
        while (start > 0 && (static_cast<unsigned char>(s[start]) & 0xC0) == 0x80) {
            --start;
        }
        size_t i = start;
        if (!address::boundary(text::next_char(s, i))) {
            break;
        }
        s = s.substr(0, start);
    }
    return s;
}

std::string_view trim_boundaries_front(std::string_view s) {
    while (!s.empty()) {
        size_t i = 0;
        if (!address::boundary(text::next_char(s, i))) {
            break;
        }
        s.remove_prefix(i);
    }
    return s;
}

// Looks for an address marker that stands as a word of its own, with a short enough text on both
// sides. Every occurrence of every marker is tried, and one that fails leaves the later ones a
// chance.
bool accepted(std::string_view text) {
    static const std::vector<std::string_view> MARKERS = lines(address::markers_text());
    for (const std::string_view line : MARKERS) {
        const std::string_view k = line.substr(0, line.find('\t'));
        if (k.empty()) {
            continue;
        }
        for (size_t s = text.find(k); s != std::string_view::npos; s = text.find(k, s + k.size())) {
            const size_t e = s + k.size();
            if (s > 0) {
                // What precedes the marker must end in a boundary, fit the window and not close
                // with a count and a genitive, since the marker then names a thing being measured
                // and not a place.
                if (!address::boundary(common::last_char(text.substr(0, s))) ||
                    !window(trim_boundaries_end(text.substr(0, s))) ||
                    common::ends_in_count(text::decode_utf8(text.substr(0, s)), 0x0AE6, GENITIVES)) {
                    continue;
                }
                if (e == text.size()) {
                    return true;
                }
            } else if (e == text.size()) {
                // The marker alone is not an address; it needs something before or after it.
                continue;
            }
            size_t i = e;
            if (address::boundary(text::next_char(text, i)) && window(trim_boundaries_front(text.substr(e)))) {
                return true;
            }
        }
    }
    return false;
}

// Whether a clock time stands in `text` ("10:00થી"): an address holds none.
bool holds_clock(std::string_view text) {
    for (size_t at = text.find(':'); at != std::string_view::npos; at = text.find(':', at + 1)) {
        // The position tests come first so that neither side of the colon is empty when its
        // neighbouring character is taken.
        if (at > 0 && at + 1 < text.size() && is_digit(common::last_char(text.substr(0, at))) &&
            is_digit(common::first_char(text.substr(at + 1)))) {
            return true;
        }
    }
    return false;
}

// Lowercase Latin letters count as plain, but capitals, digits, commas, dashes and slashes do not,
// because `edges_at` has readings of its own for those.
bool plain_char(char32_t c) {
    return !(text::is_lattice_space(c) || is_digit(c) || c == ',' || c == '-' || c == '/' || (c >= 'A' && c <= 'Z'));
}

// One step of the address lattice. `to` is an index into the decoded characters, not a length or a
// byte offset, and `spaced` asks for a blank before `text` when it is appended.
struct Edge {
    std::string text;
    size_t      to;
    int64_t     cost;
    bool        spaced;
};

std::vector<Edge> edges_at(std::u32string_view ch, size_t p, size_t end) {
    std::vector<Edge> edges;
    const size_t n = ch.size();
    if (ch[p] == ' ') {
        edges.push_back({" ", p + 1, 0, false});
    }
    // Blanks before a comma are swallowed by the comma's edge, so "A , B" can be read with the
    // comma directly after the first word.
    size_t q = p;
    while (q < n && text::is_lattice_space(ch[q])) {
        ++q;
    }
    if (q < n && ch[q] == ',') {
        edges.push_back({",", q + 1, 0, false});
    }
    // A dash between blanks parts a place from its postal code and is not said.
    if (ch[p] == '-' && p > 0 && ch[p - 1] == ' ' && p + 1 < n && ch[p + 1] == ' ') {
        // The empty edge jumps over the dash and the blank after it; the blank before the dash has
        // already been taken by its own edge.
        edges.push_back({"", p + 2, 0, false});
    } else if (ch[p] == '-' || ch[p] == '/') {
        if (const std::optional<std::string_view> w = address::symbol_word(ch[p])) {
            edges.push_back({std::string(*w), p + 1, 0, true});
        }
    }
    if (const std::optional<std::string_view> w = address::letter_word(ch[p])) {
        edges.push_back({std::string(*w), p + 1, 0, true});
    }
    // The words are needed here even when tags are not being built: `Reached` tells readings apart
    // by their text, and the ordinal and abbreviation readings below are cut out of tag text. With
    // empty strings, different readings would merge into one and those edges would vanish.
    const lazy::Restore build(true);
    bool capitals = true;
    bool digits = true;
    bool has_digit = false;
    bool code = true;
    bool has_letter = false;
    bool plain = true;
    std::string s;
    // Grows the piece from `p` one character at a time. Each flag says whether the whole piece so
    // far belongs to a class, so a piece can add edges of several classes at once.
    for (size_t j = p + 1; j <= n; ++j) {
        const char32_t c = ch[j - 1];
        // No reading but the space and comma edges crosses a blank.
        if (text::is_lattice_space(c)) {
            break;
        }
        const std::u32string_view piece = ch.substr(p, j - p);
        text::append_utf8(s, c);
        capitals = capitals && c >= 'A' && c <= 'Z';
        digits = digits && is_digit(c);
        has_digit = has_digit || is_digit(c);
        code = code && (common::is_ascii_letter(c) || is_digit(c) || serial::gu(c) || c == '-' || c == '/');
        has_letter = has_letter || common::is_ascii_letter(c) || serial::gu(c);
        plain = plain && plain_char(c);
        // A run of capitals is kept as written; a single one is left to the `letter_word` edge
        // above.
        if (capitals && piece.size() >= 2) {
            edges.push_back({s, j, 0, true});
        }
        if (digits) {
            // Up to three digits are read as a number, so "120" gets the readings of its value;
            // from four digits on the piece is read digit by digit at the flat NUMBER_COST.
            if (piece.size() <= 3) {
                for (const numbers::Reading & r : numbers::graph(piece)) {
                    edges.push_back({r.words, j, r.weight + NUMBER_COST, true});
                }
            } else {
                edges.push_back({*numbers::digitwise(s), j, NUMBER_COST, true});
            }
        }
        // Mixed codes such as "12-B" need both a digit and a letter; pure numbers have their edges
        // above.
        if (has_digit && code && has_letter) {
            for (const numbers::Reading & r : serial::core_readings(s)) {
                edges.push_back({r.words, j, r.weight, true});
            }
        }
        if (is_digit(ch[p])) {
            std::vector<lattice::Candidate> found;
            numeric::classify(s, end, found);
            constexpr std::string_view HEAD = "ordinal { integer: \"";
            constexpr std::string_view TAIL = "\" }";
            for (const lattice::Candidate & k : found) {
                // HEAD has 20 bytes and TAIL 3, so the minimum of 23 keeps the two from
                // overlapping when the words between them are cut out. Tags with any other field
                // do not fit this shape and are skipped.
                if (k.text.size() >= 23 && common::starts_with(k.text, HEAD) && common::ends_with(k.text, TAIL)) {
                    edges.push_back({k.text.substr(HEAD.size(), k.text.size() - HEAD.size() - TAIL.size()), j,
                                     k.weight - ORDINAL_OFFSET, true});
                }
            }
        }
        // Only a whole plain run is read: a cut inside it is never cheaper. A listed
        // abbreviation reads as its words ("નં." is નંબર).
        if (plain && (j == n || !plain_char(ch[j]))) {
            edges.push_back({s, j, PLAIN_RUN_COST, true});
            std::vector<lattice::Candidate> listed;
            whitelist(s, end, listed);
            constexpr std::string_view NAME = "name: \"";
            for (const lattice::Candidate & k : listed) {
                if (common::starts_with(k.text, NAME) && common::ends_with(k.text, "\"")) {
                    const std::string_view value =
                        std::string_view(k.text).substr(NAME.size(), k.text.size() - NAME.size() - 1);
                    // One unit cheaper than the same run as written, so the expanded abbreviation
                    // wins between the two.
                    edges.push_back({common::nbsp_as_space(value), j, PLAIN_RUN_COST - 1, true});
                }
            }
        }
        // Once lost, these flags do not come back within the loop, so a longer piece could not
        // gain an edge of these classes.
        if (!plain && !digits && !code && !capitals) {
            break;
        }
    }
    return edges;
}

// The readings that reach one position, at most MAX_READINGS_PER_POSITION of them: a new
// reading past the bound drops the dearest (the later text among equal costs).
class Reached {
public:
    void offer(std::string text, int64_t cost) {
        for (auto & [key, c] : entries_) {
            if (key == text) {
                // The entries are bound by reference, so the lower cost is written back. Equal
                // texts hold one entry, and texts stay unique within a position.
                c = std::min(c, cost);
                return;
            }
        }
        entries_.emplace_back(std::move(text), cost);
        if (entries_.size() > MAX_READINGS_PER_POSITION) {
            // The new entry takes part in the choice, so a reading dearer than the four already
            // held is dropped at once.
            const auto dearest = std::max_element(entries_.begin(), entries_.end(), [](const auto & a, const auto & b) {
                return a.second != b.second ? a.second < b.second : a.first < b.first;
            });
            entries_.erase(dearest);
        }
    }
    bool empty() const { return entries_.empty(); }
    // The readings in ascending text order.
    std::vector<std::pair<std::string, int64_t>> sorted() const {
        // The entries are stored in order of arrival. Sorting them makes the order in which
        // readings are extended and pushed independent of it.
        std::vector<std::pair<std::string, int64_t>> out = entries_;
        std::sort(out.begin(), out.end());
        return out;
    }
    void clear() { entries_.clear(); }

private:
    std::vector<std::pair<std::string, int64_t>> entries_;
};

// Finds the cheapest readings of the whole text by moving forward over its characters. Every edge
// leads to a later position, so when `p` is reached all readings that end there have been offered,
// and they can be extended and then cleared. A position no reading reaches is skipped, and if the
// end is not reached nothing is pushed.
void keyword_readings(std::string_view text, size_t end, std::vector<lattice::Candidate> & out) {
    const std::u32string ch = text::decode_utf8(text);
    const size_t n = ch.size();
    std::vector<Reached> reached(n + 1);
    reached[0].offer("", 0);
    for (size_t p = 0; p < n; ++p) {
        if (reached[p].empty()) {
            continue;
        }
        // The edges depend only on the position, so they are found once and shared by all the
        // readings kept there.
        const std::vector<Edge> edges = edges_at(ch, p, end);
        for (const auto & [key, cost] : reached[p].sorted()) {
            for (const Edge & e : edges) {
                std::string next = key;
                if (e.spaced) {
                    next.push_back(' ');
                }
                next += e.text;
                reached[e.to].offer(std::move(next), cost + e.cost);
            }
        }
        reached[p].clear();
    }
    for (const auto & [key, cost] : reached[n].sorted()) {
        // A spaced first edge leaves a blank at the front, which is cut here; a reading of nothing
        // but blanks is dropped.
        const size_t first = key.find_first_not_of(' ');
        if (first == std::string::npos) {
            continue;
        }
        out.push_back({address_tag(key.substr(first)), end, cost + ADDRESS_WEIGHT, MEASURE});
    }
}

}  // namespace

// Tells whether a number is directly followed by one of `words`; a rupee sign anywhere is enough
// by itself. `zero` is the script's zero digit, from which `common::digit_value` recognises its
// digits.
bool number_before_words(std::string_view text, const std::vector<std::string_view> & words,
                         std::initializer_list<std::string_view> endings, char32_t zero) {
    if (text.find("₹") != std::string_view::npos) {
        return true;
    }
    const auto digit = [zero](char32_t c) { return common::digit_value(c, zero) >= 0; };
    // The word must be complete: the text ends there, a boundary follows, or one of the case
    // endings is glued on.
    const auto ends_word = [&](std::string_view rest) {
        size_t i = 0;
        return rest.empty() || address::boundary(text::next_char(rest, i)) ||
               std::any_of(endings.begin(), endings.end(),
                           [&](std::string_view e) { return common::starts_with(rest, e); });
    };
    for (size_t i = 0; i < text.size();) {
        const char32_t c = text::next_char(text, i);
        size_t j = i;
        // Goes on only from the last digit of a run, peeking at the next character through `j`
        // without moving `i`. In "૨ લાખમાં" the ૨ is such a digit, one blank is skipped, લાખ
        // matches and the ending માં completes it.
        if (!digit(c) || (i < text.size() && digit(text::next_char(text, j)))) {
            continue;
        }
        const std::string_view rest = text.substr(i < text.size() && text[i] == ' ' ? i + 1 : i);
        for (const std::string_view w : words) {
            if (common::starts_with(rest, w) && ends_word(rest.substr(w.size()))) {
                return true;
            }
        }
    }
    return false;
}

bool holds_amount(std::string_view text) {
    static const std::vector<std::string_view> WORDS = [] {
        std::vector<std::string_view> words = {"ચોરસ", "ચો.ફૂટ", "ફૂટ", "મીટર", "લાખ", "કરોડ", "રૂપિયા", "રૂ."};
        for (const Row & row : rows(units_text())) {
            // One-letter Latin units are left out, since a number with a single letter after it is
            // just as well a house or flat number. U+0AE6, passed below, is the Gujarati zero.
            if (!(row.key.size() == 1 && common::is_ascii_letter(row.key[0]))) {
                words.push_back(row.key);
            }
        }
        return words;
    }();
    return number_before_words(text, WORDS, {"ની", "નો", "ના", "નું", "ને", "માં", "થી"}, 0x0AE6);
}

// Whether a currency's sign stands in the text ("માર્કેટ કેપ $1.3T"), an amount rather than an address.
bool holds_currency_sign(std::string_view text) {
    return std::any_of(std::begin(CURRENCY_SIGNS), std::end(CURRENCY_SIGNS),
                       [&](std::string_view sign) { return text.find(sign) != std::string_view::npos; });
}

// Pushes two kinds of address. With `city_in` it looks for a city or state name, an optional comma
// and blanks, then exactly a postal code filling the rest of the text. With `keyword_in` it reads
// a text around an address marker. A false flag skips its kind altogether, and a text may yield
// both.
void address(std::string_view text, size_t end, std::vector<lattice::Candidate> & out, bool city_in, bool keyword_in) {
    if (city_in && !text.empty()) {
        const std::u32string ch = text::decode_utf8(text);
        // Checked first because it is cheap and spares the walk through all the names for texts
        // that do not end in six digits.
        const bool postal = ch.size() >= POSTAL_DIGITS &&
                            std::all_of(ch.end() - POSTAL_DIGITS, ch.end(), [](char32_t c) { return is_digit(c); });
        if (postal) {
            static const std::vector<std::string_view> CITIES = lines(cities_text());
            static const std::vector<std::string_view> STATES = lines(states_text());
            for (const std::vector<std::string_view> * names : {&CITIES, &STATES}) {
                for (const std::string_view line : *names) {
                    const std::string_view name = line.substr(0, line.find('\t'));
                    if (name.empty() || !common::starts_with(text, name)) {
                        continue;
                    }
                    std::string_view rest = text.substr(name.size());
                    if (common::starts_with(rest, ",")) {
                        rest.remove_prefix(1);
                    }
                    while (!rest.empty() && text::is_lattice_space(common::first_char(rest))) {
                        // The no-break space takes two bytes in UTF-8, so removing one would leave
                        // half a character.
                        rest.remove_prefix(common::first_char(rest) == 0xA0 ? 2 : 1);
                    }
                    // The remainder must be exactly six characters, so a longer name or further
                    // words before the code fail here and the name alone does not match.
                    const std::optional<std::string> d = text::decode_utf8(rest).size() == POSTAL_DIGITS
                                                             ? numbers::digitwise(rest)
                                                             : std::nullopt;
                    if (d) {
                        push(out, end, POSTAL_WEIGHT,
                             address_tag(lazy::BUILD ? std::string(name) + " " + *d : std::string()));
                    }
                }
            }
        }
    }
    // The refusals come before `accepted`, and the lattice, the most costly step, is built only
    // when all the tests pass.
    if (keyword_in && !holds_clock(text) && !holds_currency_sign(text) && accepted(text)) {
        keyword_readings(text, end, out);
    }
}

void classify_hinted(std::string_view text, size_t end, std::vector<lattice::Candidate> & out, bool city_in,
                     bool keyword_in, bool has_x) {
    // Must stay ahead of the checks below: an address may begin with a letter, which the next test
    // turns away.
    address(text, end, out, city_in, keyword_in);
    if (text.empty()) {
        return;
    }
    const char32_t first = common::first_char(text);
    if (!is_digit(first) && std::u32string_view(U"+-<>~±\u2212≈≥≤").find(first) == std::u32string_view::npos) {
        return;
    }
    // A case ending is cut off and the stem read as number and unit, with the ending handed on:
    // "10%નો" gives the stem "10%" and the unit's words followed by નો. The size test keeps the
    // stem from being empty. A stem ending in a digit has no unit, and a decade such as "1990s" is
    // not a number of seconds.
    for (const std::string_view ending : CASE_ENDINGS) {
        if (text.size() > ending.size() && common::ends_with(text, ending)) {
            const std::string_view stem = text.substr(0, text.size() - ending.size());
            const char32_t c = common::last_char(stem);
            // In the script only a short form takes the ending glued: "180 કિમીનું".
            const bool short_form =
                std::any_of(std::begin(SHORT_UNITS), std::end(SHORT_UNITS), [&](std::string_view u) {
                    // The short form needs a blank or a digit before it, so that it is not just
                    // the tail of a longer word; the size test makes sure there is such a
                    // character.
                    if (stem.size() <= u.size() || !common::ends_with(stem, u)) {
                        return false;
                    }
                    const char32_t before = common::last_char(stem.substr(0, stem.size() - u.size()));
                    return before == ' ' || is_digit(before);
                });
            if (!is_digit(c) && ((c < 0x0A80 || c > 0x0AFF) || short_form) && !decade(stem)) {
                unit_readings(stem, end, out, ending);
            }
        }
    }
    const char32_t last = common::last_char(text);
    // A quick way out when no unit ends in this character. Texts with a size sign go on
    // regardless, since a size such as "1200 x 18" may end in a digit.
    if (!has_x && units().ending_with(last).empty() && quarters().ending_with(last).empty()) {
        return;
    }
    if (decade(text)) {
        return;
    }
    if (has_x) {
        dimensions(text, end, out);
    }
    unit_readings(text, end, out);
    quarter_readings(text, end, out);
}

}  // namespace talvex_textnorm::lang::gu::measure
