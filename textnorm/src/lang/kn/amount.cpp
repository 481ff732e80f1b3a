/*
 * Proposes readings for a written Kannada amount and appends them to an Analyses list as tagged
 * strings with weights. analyze runs the matchers for measures, percentages and temperatures, and
 * the one for money when the edges of the text allow it. A matcher cuts a table key off the start
 * or end of the text and has numeric and graph_utils put the rest into words; one text may get
 * several readings, and nothing here chooses between them. The tables are loaded on first use, and
 * the indexes hold pointers or row numbers into them, so the tables must not change afterwards.
 */
#include "amount.h"

#include "../../text.h"
#include "../common.h"
#include "graph_utils.h"
#include "numeric.h"
#include "other.h"

#include <algorithm>
#include <array>
#include <map>
#include <vector>

namespace talvex_textnorm::lang::kn::amount {

namespace {

// One entry of the unit tables. A filled `per` also changes how measure treats the unit: the per
// word becomes a field of its own, and the readings for halves and fractions are not tried.
struct Unit {
    std::string key;
    std::string name;
    std::string per;  // the per word of a rate; empty for a plain unit
};


// Plain units first, then rates, each in table order.
const std::vector<Unit> & units() {
    // units_ending_with hands out pointers into this vector, so it is filled completely before use
    // and must not grow later.
    static const std::vector<Unit> UNITS = [] {
        std::vector<Unit> all;
        for (const Row & r : rows_of("kn-units.tsv")) {
            all.push_back({r.key, r.value, std::string()});
        }
        for (const std::vector<std::string> & row : common::tab_rows("kn-rate-units.tsv")) {
            // A rate needs its key, name and per word, so a shorter row is skipped before row[2]
            // is touched.
            if (row.size() >= 3) {
                all.push_back({row[0], row[1], row[2]});
            }
        }
        return all;
    }();
    return UNITS;
}

// The units by the last character of their key, each list in the order of units().
const std::vector<const Unit *> * units_ending_with(char32_t c) {
    // Lets measure and owns try only the units whose key can end the text at all, instead of the
    // full table.
    static const std::map<char32_t, std::vector<const Unit *>> ENDS = [] {
        std::map<char32_t, std::vector<const Unit *>> ends;
        for (const Unit & u : units()) {
            ends[common::last_char(u.key)].push_back(&u);
        }
        return ends;
    }();
    const auto found = ENDS.find(c);
    // A character that ends no key gives a null pointer and not an empty list; callers have to
    // test for it.
    return found == ENDS.end() ? nullptr : &found->second;
}

// The row order matters: currency_index stores positions in this vector, and visitors see the rows
// in that order.
const std::vector<Row> & currencies() {
    static const std::vector<Row> ROWS = rows_of("kn-currencies.tsv");
    return ROWS;
}

// The rows of currencies() by the first and by the last byte of their keys, in table order:
// a key is at the start (end) of a text only if it is listed under its first (last) byte.
struct KeyIndex {
    std::array<std::vector<size_t>, 256> first;
    std::array<std::vector<size_t>, 256> last;
};

const KeyIndex & currency_index() {
    static const KeyIndex INDEX = [] {
        KeyIndex index;
        for (size_t i = 0; i < currencies().size(); ++i) {
            const std::string & key = currencies()[i].key;
            // Both calls need a key that is not empty. The cast matters because char may be
            // signed: a byte of a Kannada letter is above 127 and could become a negative index.
            index.first[static_cast<unsigned char>(key.front())].push_back(i);
            index.last[static_cast<unsigned char>(key.back())].push_back(i);
        }
        return index;
    }();
    return INDEX;
}

// Lives at namespace level because the two functions below return it by reference for an empty
// text.
const std::vector<size_t> NO_ROWS;

const std::vector<size_t> & currencies_starting(std::string_view text) {
    return text.empty() ? NO_ROWS : currency_index().first[static_cast<unsigned char>(text.front())];
}

const std::vector<size_t> & currencies_ending(std::string_view text) {
    return text.empty() ? NO_ROWS : currency_index().last[static_cast<unsigned char>(text.back())];
}

// Calls `visit` for every currency whose key may start `head` or end `tail`, in table order.
template <class Visit>
void for_currencies_at_edges(std::string_view head, std::string_view tail, Visit visit) {
    // The index compares a single byte, so the visitor must still test whether the whole key
    // matches, and at which edge.
    common::for_each_in_either(currencies_starting(head), currencies_ending(tail),
                               [&](size_t i) { visit(currencies()[i]); });
}

// Keyed by the spoken name of the major currency and not by its symbol.
const std::vector<Row> & minor_units() {
    static const std::vector<Row> ROWS = rows_of("kn-minor-units.tsv");
    return ROWS;
}

// The empty text is refused here, so a bare unit, a bare currency sign or a range with a missing
// side does not count as a number.
bool digits(std::string_view text) {
    return !text.empty() && graph_utils::all_digits(text);
}

// Digits, or two digit texts around the first dash (or, without one, the first en dash).
bool digits_or_range(std::string_view text) {
    if (digits(text)) {
        return true;
    }
    // The first dash found decides and nothing else is tried: "10-20" passes, while "1-2-3" leaves
    // "2-3" on the right and fails.
    for (const std::string_view dash : {"-", "\u2013"}) {
        const size_t at = text.find(dash);
        if (at != std::string_view::npos) {
            return digits(text.substr(0, at)) && digits(text.substr(at + dash.size()));
        }
    }
    return false;
}

// Said for an amount that starts with USD or US$, in place of the name in the currency table;
// known_currency accepts it separately.
constexpr std::string_view US_DOLLAR = "ಯುಎಸ್ ಡಾಲರ್";
// Has a space on both sides, so it is placed between two number words without further joining.
constexpr std::string_view POINT_WORD = " ದಶಮಾಂಶ ";

struct Word {
    std::string_view key;
    std::string_view word;
};

// What may follow the slash of a price. per_unit compares whole keys, so "m" (month) does not
// catch "min", and the order of the rows carries no meaning.
constexpr std::array<Word, 32> PER_WORDS = {{
    {"d", "ದಿನಕ್ಕೆ"},
    {"day", "ದಿನಕ್ಕೆ"},
    {"h", "ಗಂಟೆಗೆ"},
    {"hr", "ಗಂಟೆಗೆ"},
    {"m", "ತಿಂಗಳಿಗೆ"},
    {"mo", "ತಿಂಗಳಿಗೆ"},
    {"month", "ತಿಂಗಳಿಗೆ"},
    {"s", "ಸೆಕೆಂಡಿಗೆ"},
    {"sec", "ಸೆಕೆಂಡಿಗೆ"},
    {"min", "ನಿಮಿಷಕ್ಕೆ"},
    {"y", "ವರ್ಷಕ್ಕೆ"},
    {"yr", "ವರ್ಷಕ್ಕೆ"},
    {"year", "ವರ್ಷಕ್ಕೆ"},
    {"g", "ಗ್ರಾಂಗೆ"},
    {"kg", "ಕಿಲೋಗ್ರಾಂಗೆ"},
    {"l", "ಲೀಟರ್‌ಗೆ"},
    {"km", "ಕಿಲೋಮೀಟರ್‌ಗೆ"},
    {"night", "ರಾತ್ರಿಗೆ"},
    {"ರಾತ್ರಿ", "ರಾತ್ರಿಗೆ"},
    {"ತಿಂಗಳು", "ತಿಂಗಳಿಗೆ"},
    {"ದಿನ", "ದಿನಕ್ಕೆ"},
    {"ವರ್ಷ", "ವರ್ಷಕ್ಕೆ"},
    {"ಗಂಟೆ", "ಗಂಟೆಗೆ"},
    {"ನಿಮಿಷ", "ನಿಮಿಷಕ್ಕೆ"},
    {"ಕೆಜಿ", "ಕೆಜಿಗೆ"},
    {"ಕಿಲೋ", "ಕಿಲೋಗೆ"},
    {"ಲೀಟರ್", "ಲೀಟರ್‌ಗೆ"},
    {"ಲೀ", "ಲೀಟರ್‌ಗೆ"},
    {"ಗಂ", "ಗಂಟೆಗೆ"},
    {"kWh", "ಕಿಲೋವ್ಯಾಟ್ ಗಂಟೆಗೆ"},
    {"m²", "ಚದರ ಮೀಟರ್‌ಗೆ"},
    {"sq ft", "ಚದರ ಅಡಿಗೆ"},
}};

// Halves before a unit ("½ kg", "2 1/2 kg").
constexpr std::array<Word, 6> MEASURE_FRACTIONS = {{
    {"½", "ಅರ್ಧ"}, {"1/2", "ಅರ್ಧ"}, {"1½", "ಒಂದೂವರೆ"}, {"1 1/2", "ಒಂದೂವರೆ"}, {"2½", "ಎರಡುವರೆ"}, {"2 1/2", "ಎರಡುವರೆ"},
}};

// Matched as an ending of the amount. No key is the ending of another, so at most one row fits a
// text: "5mn" ends in "mn" but not in "m".
constexpr std::array<Word, 10> SCALE_LETTERS = {{
    {"k", "ಸಾವಿರ"}, {"K", "ಸಾವಿರ"}, {"m", "ಮಿಲಿಯನ್"}, {"M", "ಮಿಲಿಯನ್"}, {"mn", "ಮಿಲಿಯನ್"},
    {"b", "ಬಿಲಿಯನ್"}, {"B", "ಬಿಲಿಯನ್"}, {"bn", "ಬಿಲಿಯನ್"}, {"t", "ಟ್ರಿಲಿಯನ್"}, {"T", "ಟ್ರಿಲಿಯನ್"},
}};


// A lone digit with K glued to it names a screen resolution ("4K"), not kelvins.
bool screen_resolution(std::string_view text) {
    // Exactly two bytes, so "40K" and "4 K" do not match and go on to the unit table.
    return text.size() == 2 && text[0] >= '0' && text[0] <= '9' && text[1] == 'K';
}

// A power written with superscript digits, as before a unit: 10⁸ is ಹತ್ತು ಟು ದಿ ಪವರ್ ಎಂಟು.
std::optional<std::string> power_words(std::string_view text) {
    // Each step runs only if the one before it gave a value, so the single test of `power` covers
    // the parse, the base and the exponent.
    const std::optional<common::SuperscriptPower> p = common::superscript_power(text::decode_utf8(text));
    const std::optional<std::string> base = p ? graph_utils::cardinal(p->base) : std::nullopt;
    const std::optional<std::string> power = base ? graph_utils::cardinal(p->exponent) : std::nullopt;
    if (!power) {
        return std::nullopt;
    }
    return *base + " ಟು ದಿ ಪವರ್ " + (p->minus ? "ಋಣ " : "") + *power;
}

// A side of a measure's range: a short number, or one with a point (2.5-3 ಕೆಜಿ).
std::optional<std::pair<std::string, int64_t>> range_side(std::string_view text) {
    // Without a point, substr takes the whole text, so one check serves both forms. The limit of
    // short_digits applies only to the digits before the point.
    const size_t point = text.find('.');
    if (!short_digits(text.substr(0, point))) {
        return std::nullopt;
    }
    const auto whole = graph_utils::final_cardinal(text.substr(0, point));
    if (point == std::string_view::npos || !whole) {
        return whole;
    }
    const std::optional<std::string> f = graph_utils::digitwise(text.substr(point + 1));
    if (!f) {
        return std::nullopt;
    }
    // The digits after the point are read one by one, and the weight is that of the whole part
    // alone.
    return std::make_pair(whole->first + std::string(POINT_WORD) + *f, whole->second);
}

// Tries each unit whose key ends the text and reads what stands before it as a number. A match
// does not stop the loop, so a short key and a longer one may both add readings. The text must not
// be empty, because its last character selects the units.
void measure(std::string_view text, Analyses & out) {
    if (screen_resolution(text)) {
        return;
    }
    const std::vector<const Unit *> * candidates = units_ending_with(common::last_char(text));
    if (candidates == nullptr) {
        return;
    }
    for (const Unit * unit : *candidates) {
        const Unit & u = *unit;
        // A unit with nothing before it is no measure; the size test also keeps the subtraction
        // below from wrapping.
        if (text.size() <= u.key.size() || !common::ends_with(text, u.key)) {
            continue;
        }
        const std::string_view number = drop_space_end(text.substr(0, text.size() - u.key.size()));
        if (number.empty()) {
            continue;
        }
        // "1st" is an ordinal, not a stone.
        if (u.key == "st" && number.size() + u.key.size() == text.size()) {
            // The two sizes add up to the whole text only if no space was dropped, so "1 st" with
            // a space is still read with the unit.
            continue;
        }
        // Four characters that start with 1 or 2 and end in 0, as in "1990s", name a decade and
        // not seconds. "1995s" and "250s" are still measures. Decoding first makes the count one
        // of characters and not of bytes.
        if (u.key == "s") {
            const std::u32string n = text::decode_utf8(number);
            if (n.size() == 4 && graph_utils::digit_value(n[0]) >= 1 && graph_utils::digit_value(n[0]) <= 2 &&
                graph_utils::digit_value(n[3]) == 0) {
                continue;
            }
        }
        // One way to say the number: the fields inside the nested tag, the name of that tag, and
        // what is added to the base weight of 1080000.
        struct Reading {
            std::string fields;
            std::string_view kind;
            int64_t extra;
        };
        // The ways of reading are tried independently and collected, so one number can yield more
        // than one tag for the same unit.
        std::vector<Reading> readings;
        if (const auto c = numeric::cardinal_tag(number)) {
            readings.push_back({c->first, "cardinal", c->second});
        }
        if (const std::optional<std::string> d = numeric::decimal_tag(number)) {
            readings.push_back({*d, "decimal", 0});
        }
        if (const std::optional<std::string> p = power_words(number)) {
            std::string fields;
            common::field(fields, "integer", *p);
            readings.push_back({fields, "cardinal", 0});
        }
        // The key must equal the whole number, so "2 1/2" matches only with one plain space inside
        // it.
        if (u.per.empty()) {
            for (const Word & f : MEASURE_FRACTIONS) {
                if (number == f.key) {
                    std::string fields;
                    common::field(fields, "integer", f.word);
                    readings.push_back({fields, "cardinal", 0});
                }
            }
        }
        // A fraction below one before its unit, 3/4 kg: ಮುಕ್ಕಾಲು ಕಿಲೋಗ್ರಾಂ; 1/250 s: ಇನ್ನೂರ ಐವತ್ತರಲ್ಲಿ ಒಂದು
        // ಸೆಕೆಂಡ್ (120/80 mmHg is a pressure's two numbers).
        const size_t slash = number.find('/');
        // Both sides must start with something other than 0 and the numerator must be smaller. A
        // shorter numerator is smaller; at equal length, comparing the texts orders digits as
        // their values do. 3/4 passes by "3" < "4", 1/250 by length, and 120/80 fails.
        if (u.per.empty() && slash != std::string_view::npos && slash > 0 && number[0] != '0' &&
            number.substr(slash + 1, 1) != "0" &&
            (slash < number.size() - slash - 1 ||
             (slash == number.size() - slash - 1 && number.substr(0, slash) < number.substr(slash + 1)))) {
            Analyses fractions;
            numeric::fraction_readings(number, fractions);
            // The wrapper is cut off because the loop over the readings below writes the kind and
            // the braces again; a fraction reading of another shape is passed over.
            constexpr std::string_view open = "fraction { ";
            for (const Analysis & a : fractions) {
                if (common::starts_with(a.text, open) && common::ends_with(a.text, " }")) {
                    // Moves the weight from a base of 1050000 to that of measures: a fraction
                    // weighing 1050100 leaves 100 and ends up at 1080100.
                    readings.push_back(
                        {a.text.substr(open.size(), a.text.size() - open.size() - 2), "fraction", a.weight - 1050000});
                }
            }
        }
        // A range, also of a rate: ಗಂಟೆಗೆ ಸೊನ್ನೆಯಿಂದ ನೂರು ಕಿಲೋಮೀಟರ್.
        for (const std::string_view dash : {std::string_view("-"), std::string_view("–"), std::string_view("—")}) {
            // Splits at the first dash of each kind. Both sides have to be numbers, so a leading
            // minus does not make a range.
            const size_t at = number.find(dash);
            if (at == std::string_view::npos) {
                continue;
            }
            const auto l = range_side(drop_space_end(number.substr(0, at)));
            const auto r = l ? range_side(drop_space_start(number.substr(at + dash.size()))) : std::nullopt;
            if (l && r) {
                std::string fields;
                common::field(fields, "integer", graph_utils::range(l->first, r->first));
                // An unusual form on either side should count, so the weights of the two sides are
                // added.
                readings.push_back({fields, "cardinal", l->second + r->second});
            }
        }
        // The per word of a rate is written before the number and the unit name after it, and
        // preserve_order closes the tag. For a plain unit the nested number comes first.
        for (const Reading & r : readings) {
            std::string tag;
            common::TagWriter w(tag, "measure");
            if (!u.per.empty()) {
                w.field("morphosyntactic_features", u.per);
            }
            tag += (u.per.empty() ? "" : " ");
            tag += std::string(r.kind) + " { " + r.fields + " }";
            tag += " ";
            common::field(tag, "units", u.name);
            tag += " preserve_order: true }";
            out.push_back({1080000 + r.extra, u.per.empty() ? 0 : -1, std::move(tag)});
        }
    }
}

// The result of per_unit: `word` is set only for a known per unit, and without it `head` is the
// whole text with its slash.
struct PerUnit {
    std::string_view head;
    std::optional<std::string_view> word;
};

PerUnit per_unit(std::string_view text) {
    // Only what follows the last slash is looked up. "₹100/kg" gives the head "₹100" and the word
    // for kg; an unknown key leaves the text whole, so that nothing is dropped unnoticed.
    const size_t slash = text.rfind('/');
    if (slash == std::string_view::npos) {
        return {text, std::nullopt};
    }
    const std::string_view key = drop_space_start(text.substr(slash + 1));
    for (const Word & p : PER_WORDS) {
        if (p.key == key) {
            return {drop_space_end(text.substr(0, slash)), p.word};
        }
    }
    return {text, std::nullopt};
}

// "1.5" read with the point word, or a plain cardinal.
std::optional<std::string> point_words(std::string_view text) {
    // "1.5" is split into "1", read as a cardinal, and "5", read digit by digit; if either side
    // fails there is no reading.
    const size_t point = text.find('.');
    if (point == std::string_view::npos) {
        return graph_utils::cardinal(text);
    }
    const std::optional<std::string> i = graph_utils::cardinal(text.substr(0, point));
    const std::optional<std::string> f = graph_utils::digitwise(text.substr(point + 1));
    if (!i || !f) {
        return std::nullopt;
    }
    return *i + std::string(POINT_WORD) + *f;
}

std::optional<std::string> scaled(std::string_view text) {
    for (const Word & s : SCALE_LETTERS) {
        if (common::ends_with(text, s.key)) {
            if (const std::optional<std::string> x = point_words(text.substr(0, text.size() - s.key.size()))) {
                return *x + " " + std::string(s.word);
            }
        }
    }
    return std::nullopt;
}

// One side of a money range, without its currency.
std::optional<std::string> range_amount(std::string_view text) {
    if (!text.empty()) {
        for (const Word & s : SCALE_LETTERS) {
            if (common::ends_with(text, s.key)) {
                // With a scale letter at the end this answer is final, even when it is empty; the
                // plain readings below could not take the letter.
                return scaled(text);
            }
        }
    }
    const size_t point = text.find('.');
    if (point != std::string_view::npos) {
        // At most two digits may follow the point: "2.50" is read and "2.500" is refused.
        if (text.size() - point - 1 > 2) {
            return std::nullopt;
        }
        const auto i = graph_utils::final_cardinal(text.substr(0, point));
        const std::optional<std::string> f = graph_utils::digitwise(text.substr(point + 1));
        if (!i || !f) {
            return std::nullopt;
        }
        return i->first + std::string(POINT_WORD) + *f;
    }
    if (const auto c = graph_utils::final_cardinal(text)) {
        // Only the words are kept, because a money range gets a fixed weight.
        return c->first;
    }
    return std::nullopt;
}

// One reading of an amount: its fields without the major currency, which the caller places, and
// what it adds to the base weight.
struct Part {
    std::string fields;
    int64_t extra;
};

// Collects the readings of an amount whose currency has been cut off. `major` is the spoken
// currency name and serves to find the minor unit; `front` says that the currency was written
// first. The result may be empty or hold several parts.
std::vector<Part> amount_parts(std::string_view amount, std::string_view major, bool front) {
    std::vector<Part> parts;
    const size_t point = amount.find('.');
    std::string_view whole = amount;
    if (point != std::string_view::npos && point + 1 < amount.size() &&
        graph_utils::ascii_digits(amount.substr(point + 1)).value_or("x").find_first_not_of('0') == std::string::npos) {
        whole = amount.substr(0, point);
    }
    if (const auto w = graph_utils::final_cardinal(whole)) {
        std::string f;
        common::field(f, "integer_part", w->first);
        parts.push_back({f, w->second});
    }
    if (point != std::string_view::npos) {
        const auto i = graph_utils::final_cardinal(amount.substr(0, point));
        std::optional<std::string> digits = graph_utils::ascii_digits(amount.substr(point + 1));
        if (i && digits) {
            // Trailing zeros go first, so that the number of digits left chooses the branch:
            // "5.50" leaves "5" and "5.05" leaves "05". "5.00" leaves nothing and gets no reading
            // here, since its whole part was added above.
            while (!digits->empty() && digits->back() == '0') {
                digits->pop_back();
            }
            const std::optional<std::string_view> minor = minor_unit(major);
            if (!digits->empty() && digits->size() <= 2 && minor) {
                // Brings the digits back to hundredths: "5" becomes "50", while "05" loses its
                // leading zero and is said as 5. The text cannot be all zeros here, because
                // trailing zeros are gone.
                std::string cents = digits->size() == 1 ? *digits + "0" : *digits;
                if (cents[0] == '0') {
                    cents.erase(0, 1);
                }
                if (const std::optional<std::string> c = graph_utils::cardinal(cents)) {
                    std::string f;
                    common::field(f, "integer_part", i->first);
                    f += ' ';
                    common::field(f, "fractional_part", *c);
                    f += ' ';
                    common::field(f, "currency_min", *minor);
                    parts.push_back({f, -1000});
                }
            } else if (digits->size() >= 3) {
                // Read from the written text and not from the stripped digits, so the zeros at the
                // end are said: "1.2340" gives 2, 3, 4, 0.
                if (const std::optional<std::string> d = graph_utils::digitwise(amount.substr(point + 1))) {
                    std::string f;
                    common::field(f, "integer_part", i->first);
                    f += ' ';
                    common::field(f, "fractional_part", *d);
                    parts.push_back({f, 1000});
                }
            }
        }
    }
    // "₹2.5 ಕೋಟಿ": the amount with its quantity word, before the currency.
    if (const std::optional<std::string> q = numeric::quantity_words(amount)) {
        std::string f;
        common::field(f, "integer_part", *q);
        parts.push_back({f, 0});
    }
    // Scale letters count only behind a leading currency, as in "₹5K".
    if (front) {
        if (const std::optional<std::string> x = scaled(amount)) {
            std::string f;
            common::field(f, "integer_part", *x);
            parts.push_back({f, 0});
        }
    }
    return parts;
}

// "₹500 ಕೋಟಿಗೆ", "$5 ಮಿಲಿಯನ್‌ಗೆ": a case ending glued to a scale word goes to a
// currency
// name that ends as the word does ("ಐನೂರು ಕೋಟಿ ರೂಪಾಯಿಗೆ", "ಐದು ಮಿಲಿಯನ್ ಡಾಲರ್‌ಗೆ");
// `rest` holds the fields after the amount.
void ending_on_currency(std::string_view amount, std::string_view major, const std::string & rest, Analyses & out) {
    // Each scale word is paired with the sign that the currency name must end in. The written
    // ending was formed after that same sign, so it can move to the currency name unchanged.
    static constexpr std::pair<std::string_view, std::string_view> SCALES[] = {{"ಕೋಟಿ", "ಿ"}, {"ಮಿಲಿಯನ್", "್"}, {"ಬಿಲಿಯನ್", "್"}};
    const auto scale = std::find_if(std::begin(SCALES), std::end(SCALES), [&](const auto & s) {
        return amount.find(s.first) != std::string_view::npos && common::ends_with(major, s.second);
    });
    if (scale == std::end(SCALES)) {
        return;
    }
    const size_t at = amount.find(scale->first);
    const std::string_view ending = amount.substr(at + scale->first.size());
    // The decoded copy is only for checking; the tag below takes the ending as written, with its
    // joiner.
    std::u32string chars = text::decode_utf8(ending);
    // The joiner that keeps a virama apart ("ಮಿಲಿಯನ್‌ಗೆ") stays with the ending.
    const bool joiner = !chars.empty() && chars[0] == 0x200C;
    if (joiner) {
        chars.erase(0, 1);
    }
    // The ending must begin with a Kannada consonant and stay within the Kannada block without
    // digits. This refuses an amount that stops at the scale word, and one where a space or more
    // text follows it.
    if (chars.empty() || chars[0] < 0x0C95 || chars[0] > 0x0CB9 || !std::all_of(chars.begin(), chars.end(), [](char32_t c) {
            return c >= 0x0C80 && c <= 0x0CFF && graph_utils::digit_value(c) < 0;
        })) {
        return;
    }
    // The scale word stays in the amount, so "500 ಕೋಟಿ" is read as one quantity.
    const std::optional<std::string> q = numeric::quantity_words(amount.substr(0, at + scale->first.size()));
    if (!q) {
        return;
    }
    std::string tag = "money { ";
    common::field(tag, "currency_maj", std::string(major) + std::string(ending));
    tag += ' ';
    common::field(tag, "integer_part", *q);
    out.push_back({1080000, 0, tag + rest + " }"});
}

// "₹500ಕ್ಕೆ": a case ending written after the digits goes, in its form after a final i or e,
// to the last money word ("ಐನೂರು ರೂಪಾಯಿಗೆ", "ಹತ್ತು ರೂಪಾಯಿ ಐವತ್ತು ಪೈಸೆಗೆ").
void ending_on_amount(std::string_view amount, std::string_view major, const std::string & rest, Analyses & out) {
    // Pairs of the ending as written after digits and as said after the currency. ರವರೆಗೆ must
    // stand before ಗೆ because it also ends in ಗೆ: the shorter one would leave letters behind the
    // digits, and the search would stop without a reading.
    static constexpr std::pair<std::string_view, std::string_view> ENDINGS[] = {
        {"ರವರೆಗೆ", "ಯವರೆಗೆ"}, {"ಕ್ಕೆ", "ಗೆ"},    {"ಗೆ", "ಗೆ"},       {"ಕ್ಕಿಂತ", "ಗಿಂತ"},
        {"ರ", "ಯ"},       {"ರಲ್ಲಿ", "ಯಲ್ಲಿ"}, {"ರಷ್ಟು", "ಯಷ್ಟು"}, {"ರಿಂದ", "ಯಿಂದ"},
    };
    // The spoken forms fit a name that ends in the vowel sign i, such as ರೂಪಾಯಿ; other names get
    // no reading here.
    if (!common::ends_with(major, "ಿ")) {
        return;
    }
    for (const auto & [written, spoken] : ENDINGS) {
        if (!common::ends_with(amount, written)) {
            continue;
        }
        const std::string_view head = amount.substr(0, amount.size() - written.size());
        // The ending has to touch a digit. If it does not, the search stops here and no later pair
        // is tried.
        if (head.empty() || graph_utils::digit_value(common::last_char(head)) < 0) {
            return;
        }
        for (const Part & p : amount_parts(head, major, true)) {
            std::string fields = p.fields;
            const size_t minor = fields.find("currency_min: \"");
            if (minor != std::string::npos) {
                // The searched text is 15 bytes long, so minor + 15 is where the value begins, and
                // the next quote closes it. The ending goes in just before that quote: ಪೈಸೆ
                // becomes ಪೈಸೆಗೆ.
                fields.insert(fields.find('"', minor + 15), spoken);
            }
            std::string tag = "money { ";
            // Exactly one name takes the ending: the minor unit if the part has one, and the major
            // currency otherwise. "₹500ಕ್ಕೆ" leaves "500" and gives ರೂಪಾಯಿಗೆ.
            common::field(tag, "currency_maj", minor == std::string::npos ? std::string(major) + std::string(spoken) : std::string(major));
            out.push_back({1080000 + p.extra, 0, tag + " " + fields + rest + " }"});
        }
        return;
    }
}

// "₹2 ಲಕ್ಷಕ್ಕೆ": an ending glued to ಲಕ್ಷ goes, in its form after a final i, to the currency
// name ("ಎರಡು ಲಕ್ಷ ರೂಪಾಯಿಗೆ").
void ending_on_lakh(std::string_view amount, std::string_view major, const std::string & rest, Analyses & out) {
    static constexpr std::pair<std::string_view, std::string_view> ENDINGS[] = {
        {"ಕ್ಕೆ", "ಗೆ"}, {"ಕ್ಕಿಂತ", "ಗಿಂತ"}, {"ದ", "ಯ"}, {"ದಲ್ಲಿ", "ಯಲ್ಲಿ"}, {"ದಷ್ಟು", "ಯಷ್ಟು"}, {"ದಿಂದ", "ಯಿಂದ"}, {"ದವರೆಗೆ", "ಯವರೆಗೆ"},
    };
    constexpr std::string_view LAKH = "ಲಕ್ಷ";
    const size_t at = amount.find(LAKH);
    if (at == std::string_view::npos || !common::ends_with(major, "ಿ")) {
        return;
    }
    // All that follows ಲಕ್ಷ must equal one of the endings, so "₹2 ಲಕ್ಷ" alone matches none, and
    // the order of the pairs does not matter.
    const std::string_view written = amount.substr(at + LAKH.size());
    for (const auto & [ending, spoken] : ENDINGS) {
        if (written != ending) {
            continue;
        }
        const std::optional<std::string> q = numeric::quantity_words(amount.substr(0, at + LAKH.size()));
        if (!q) {
            return;
        }
        std::string tag = "money { ";
        common::field(tag, "currency_maj", std::string(major) + std::string(spoken));
        tag += ' ';
        common::field(tag, "integer_part", *q);
        out.push_back({1080000, 0, tag + rest + " }"});
        return;
    }
}

// The closing mark, the sign and the per unit are taken off in this order. What is left is tried
// as a range, as cents, and as one amount with the currency at either edge; the attempts do not
// exclude each other.
void money(std::string_view text, Analyses & out) {
    // "ರೂ. 500/-": the mark that closes a written amount is not said.
    if (common::ends_with(text, "/-")) {
        text.remove_suffix(2);
    }
    const bool negative = numeric::take_sign(text);
    const std::string sign = negative ? "negative: \"true\" " : "";
    const PerUnit per = per_unit(text);
    const std::string_view main = per.word ? per.head : text;
    // Starts with a space so that it can be put straight behind the last field; without a per unit
    // it is empty and adds nothing.
    std::string per_text;
    if (per.word) {
        per_text = " ";
        common::field(per_text, "morphosyntactic_features", *per.word);
    }
    // A range is split at the first dash of each kind, and its currency may stand before the left
    // side or after the right side.
    for (const std::string_view dash : {std::string_view("-"), std::string_view("–")}) {
        const size_t at = main.find(dash);
        if (at == std::string_view::npos) {
            continue;
        }
        std::string_view l = main.substr(0, at);
        std::string_view r = main.substr(at + dash.size());
        while (common::ends_with(l, " ")) {
            l.remove_suffix(1);
        }
        while (common::starts_with(r, " ")) {
            r.remove_prefix(1);
        }
        for_currencies_at_edges(l, r, [&](const Row & c) {
            if (common::starts_with(l, c.key)) {
                std::string_view right = r;
                // The currency may be repeated on the right, as in "$5-$10". The spoken names are
                // compared and not the keys, so another spelling of the same currency is also cut
                // off; a different currency stays in place, and range_amount has to deal with it.
                for (const size_t di : currencies_starting(r)) {
                    const Row & d = currencies()[di];
                    if (d.value == c.value && common::starts_with(r, d.key)) {
                        right = drop_space_start(r.substr(d.key.size()));
                        break;
                    }
                }
                const auto lw = range_amount(drop_space_start(l.substr(c.key.size())));
                const auto rw = range_amount(right);
                if (lw && rw) {
                    std::string tag = "money { " + sign;
                    common::field(tag, "currency_maj", c.value);
                    tag += ' ';
                    common::field(tag, "integer_part", graph_utils::range(*lw, *rw));
                    out.push_back({1078000, 0, tag + per_text + " }"});
                }
            }
            if (common::ends_with(r, c.key)) {
                // With the currency behind the right side, the fields follow the written order:
                // amount first, then currency.
                const auto lw = range_amount(l);
                const auto rw = range_amount(drop_space_end(r.substr(0, r.size() - c.key.size())));
                if (lw && rw) {
                    std::string tag = "money { " + sign;
                    common::field(tag, "integer_part", graph_utils::range(*lw, *rw));
                    tag += ' ';
                    common::field(tag, "currency_maj", c.value);
                    out.push_back({1078000, 0, tag + per_text + " }"});
                }
            }
        });
    }
    for (const std::string_view cent : {std::string_view("¢"), std::string_view("c")}) {
        if (!common::ends_with(main, cent)) {
            continue;
        }
        const std::string_view number = drop_space_end(main.substr(0, main.size() - cent.size()));
        // Cents stay below a hundred, so more than two characters are refused. "50¢" becomes zero
        // dollars with fifty cents.
        if (graph_utils::char_count(number) > 2) {
            continue;
        }
        if (const std::optional<std::string> words = graph_utils::cardinal(number)) {
            std::string tag = "money { " + sign + "integer_part: \"ಸೊನ್ನೆ\" ";
            common::field(tag, "fractional_part", *words);
            out.push_back({1080000, 0, tag + " currency_maj: \"ಡಾಲರ್\" currency_min: \"ಸೆಂಟ್\" }"});
        }
    }
    for_currencies_at_edges(main, main, [&](const Row & c) {
        // Both edges are tested for each currency, because the visitor is not told which edge led
        // to the row.
        for (const bool front : {true, false}) {
            if (front ? !common::starts_with(main, c.key) : !common::ends_with(main, c.key)) {
                continue;
            }
            const std::string_view amount = front ? drop_space_start(main.substr(c.key.size()))
                                                  : drop_space_end(main.substr(0, main.size() - c.key.size()));
            const std::string_view major = front && (c.key == "USD" || c.key == "US$") ? US_DOLLAR : c.value;
            std::string major_field;
            common::field(major_field, "currency_maj", major);
            if (front) {
                // These three read a case ending glued to the amount, which can happen only when
                // the currency stands in front. Each appends something only if its own pattern
                // fits.
                ending_on_currency(amount, major, sign + per_text, out);
                ending_on_amount(amount, major, sign + per_text, out);
                ending_on_lakh(amount, major, sign + per_text, out);
            }
            for (const Part & p : amount_parts(amount, major, front)) {
                std::string inner;
                if (front) {
                    inner = major_field + " " + p.fields;
                } else {
                    // When minor units are present, the major currency goes between
                    // fractional_part and currency_min; otherwise it follows the whole amount.
                    const size_t minor = p.fields.find(" currency_min:");
                    inner = minor != std::string::npos && p.fields.find(" fractional_part:") < minor
                                ? p.fields.substr(0, minor) + " " + major_field + p.fields.substr(minor)
                                : p.fields + " " + major_field;
                }
                out.push_back({1080000 + p.extra, 0, "money { " + sign + inner + per_text + " }"});
            }
        }
    });
}

// The first and the last characters of the currency keys, sorted.
struct Edges {
    // Whole characters, unlike the bytes of KeyIndex: Kannada letters share their first UTF-8
    // byte, so a byte could not tell them apart.
    std::vector<char32_t> first;
    std::vector<char32_t> last;
};

const Edges & currency_edges() {
    static const Edges EDGES = [] {
        Edges e;
        for (const Row & c : currencies()) {
            e.first.push_back(common::first_char(c.key));
            e.last.push_back(common::last_char(c.key));
        }
        for (std::vector<char32_t> * v : {&e.first, &e.last}) {
            // Equal characters must stand next to each other for unique to drop them, and
            // binary_search in may_be_money relies on the order.
            std::sort(v->begin(), v->end());
            v->erase(std::unique(v->begin(), v->end()), v->end());
        }
        return e;
    }();
    return EDGES;
}

// A quick look at the edges, without their full keys, that spares money() most of its work. A true
// result only means that money() is worth running.
bool may_be_money(std::string_view text) {
    if (text.empty()) {
        return false;
    }
    const Edges & e = currency_edges();
    // The letter c is tested by itself because money() reads it as cents without a row in the
    // currency table.
    const char32_t last = common::last_char(text);
    if (std::binary_search(e.first.begin(), e.first.end(), common::first_char(text)) || last == 'c' ||
        std::binary_search(e.last.begin(), e.last.end(), last)) {
        return true;
    }
    // In "500 ₹/kg" the currency is hidden behind the per unit, so the last character of the head
    // is tested instead.
    if (text.find('/') != std::string_view::npos) {
        const PerUnit per = per_unit(text);
        return per.word && !per.head.empty() &&
               (common::last_char(per.head) == 'c' ||
                std::binary_search(e.last.begin(), e.last.end(), common::last_char(per.head)));
    }
    return false;
}

}  // namespace

// Takes the written form of a currency; known_currency takes the spoken one.
bool is_currency_key(std::string_view key) {
    return lookup(currencies(), key).has_value();
}

bool known_currency(std::string_view word) {
    if (word == US_DOLLAR) {
        return true;
    }
    for (const Row & c : currencies()) {
        if (c.value == word) {
            return true;
        }
    }
    // A name listed as the major side of a minor unit also counts. The minor words themselves do
    // not.
    return minor_unit(word).has_value();
}

// The first row wins. The returned view points into a table that lives as long as the program, so
// callers may keep it.
std::optional<std::string_view> minor_unit(std::string_view major) {
    for (const Row & m : minor_units()) {
        if (m.key == major) {
            return std::string_view(m.value);
        }
    }
    return std::nullopt;
}

// A percentage with a Kannada case ending glued to it ("50%ರಷ್ಟು"): ಶೇಕಡಾ, then the number
// with the ending joined to its last word, ಶೇಕಡಾ ಐವತ್ತರಷ್ಟು; a range, ಶೇಕಡಾ ಹತ್ತರಿಂದ ಇಪ್ಪತ್ತರಷ್ಟು.
void percent_with_ending(std::string_view text, Analyses & out) {
    const size_t sign = text.find('%');
    // Something must stand on both sides of the sign. A plain "50%" is left alone, and the ending
    // is certain to have a first character for the check below.
    if (sign == std::string_view::npos || sign == 0 || sign + 1 == text.size()) {
        return;
    }
    const std::u32string ending = text::decode_utf8(text.substr(sign + 1));
    // As for the scale words, the ending starts with a consonant and holds no digits or foreign
    // characters, but no joiner is accepted here.
    if (ending[0] < 0x0C95 || ending[0] > 0x0CB9 || !std::all_of(ending.begin(), ending.end(), [](char32_t c) {
            return c >= 0x0C80 && c <= 0x0CFF && graph_utils::digit_value(c) < 0;
        })) {
        return;
    }
    const std::string_view number = text.substr(0, sign);
    std::optional<std::string> words = point_words(number);
    // A range replaces the reading of the number as a whole. Both sides must pass range_side; if
    // not, the words found before stay, which may be none.
    for (const std::string_view dash : {std::string_view("-"), std::string_view("–")}) {
        const size_t at = number.find(dash);
        const auto l = at == std::string_view::npos ? std::nullopt : range_side(number.substr(0, at));
        const auto r = l ? range_side(number.substr(at + dash.size())) : std::nullopt;
        if (r) {
            words = graph_utils::range(l->first, r->first);
        }
    }
    if (words) {
        // The ending is joined to the finished words, so in a range it lands on the last number.
        out.push_back({1080000, 0, name_tag("ಶೇಕಡಾ " + graph_utils::with_ending(*words, text.substr(sign + 1)))});
    }
}

// The case endings a temperature takes, as written after digits and as said after its unit.
constexpr std::pair<std::string_view, std::string_view> TEMPERATURE_ENDINGS[] = {
    {"ಕ್ಕೆ", "ಗೆ"}, {"ಗೆ", "ಗೆ"}, {"ರ", "ನ"}, {"ರಲ್ಲಿ", "ನಲ್ಲಿ"}, {"ರಷ್ಟು", "ನಷ್ಟು"}, {"ರಿಂದ", "ನಿಂದ"}, {"ರವರೆಗೆ", "ವರೆಗೆ"},
};

// A temperature with a Kannada case ending glued to it ("40°Cಗೆ", "35°Cರಷ್ಟು"): the measure with
// the ending joined to its unit after a zero-width non-joiner, in its form after a consonant
// (ಸೆಲ್ಸಿಯಸ್‌ಗೆ, ಸೆಲ್ಸಿಯಸ್‌ನಷ್ಟು).
void temperature_with_ending(std::string_view text, Analyses & out) {
    constexpr std::string_view UNITS = "units: \"";
    for (const std::string_view scale : {std::string_view("°C"), std::string_view("°F")}) {
        const size_t at = text.find(scale);
        const std::string_view written = at == std::string_view::npos ? "" : text.substr(at + scale.size());
        for (const auto & [ending, spoken] : TEMPERATURE_ENDINGS) {
            // Without the scale sign `written` is empty and equals no ending, so the code below
            // runs only with a real position.
            if (at == 0 || written != ending) {
                continue;
            }
            Analyses readings;
            // The number and unit are read as if the ending were not there: "40°Cಗೆ" is measured
            // as "40°C", and each reading found then gets the ending.
            measure(text.substr(0, at + scale.size()), readings);
            for (Analysis & a : readings) {
                const size_t units = a.text.find(UNITS);
                // Finds the quote that closes the unit name; the joiner and the spoken ending go
                // in before it. A reading without a units field is dropped.
                const size_t close = units == std::string::npos ? units : a.text.find('"', units + UNITS.size());
                if (close != std::string::npos) {
                    a.text.insert(close, "\u200C" + std::string(spoken));
                    out.push_back(std::move(a));
                }
            }
            return;
        }
    }
}

// Entry point that runs each matcher on the full text and adds to `out` without clearing it. The
// empty text is turned away first, since measure looks at the last character.
void analyze(std::string_view text, Analyses & out) {
    if (text.empty()) {
        return;
    }
    measure(text, out);
    percent_with_ending(text, out);
    temperature_with_ending(text, out);
    // The sign is taken off a copy, so that the edge test sees the currency behind it. money()
    // gets the full text because it takes the sign itself and records it as a field.
    std::string_view rest = text;
    numeric::take_sign(rest);
    if (may_be_money(rest)) {
        money(text, out);
    }
}

// Stricter than analyze: bare digits must touch the key, with no space, sign or point. A unit also
// allows a range of digits, a currency does not. If the keys are in the tables, "5-10kg" and
// "₹500" are owned and "5 kg" is not.
bool owns(std::string_view text) {
    if (screen_resolution(text)) {
        return false;
    }
    // The null for an empty text keeps last_char from being called on it.
    if (const std::vector<const Unit *> * ending = text.empty() ? nullptr : units_ending_with(common::last_char(text))) {
        for (const Unit * u : *ending) {
            if (common::ends_with(text, u->key) && digits_or_range(text.substr(0, text.size() - u->key.size()))) {
                return true;
            }
        }
    }
    bool owned = false;
    for_currencies_at_edges(text, text, [&](const Row & c) {
        // The visitor cannot stop the scan, so the result is kept once it is true and later rows
        // cannot undo it.
        owned = owned || (text.size() > c.key.size() &&
                          ((common::starts_with(text, c.key) && digits(text.substr(c.key.size()))) ||
                           (common::ends_with(text, c.key) && digits(text.substr(0, text.size() - c.key.size())))));
    });
    return owned;
}

// Rates are skipped even when the key matches, because their name is incomplete without the per
// word.
std::optional<std::string_view> unit_name(std::string_view key) {
    for (const Unit & u : units()) {
        if (u.per.empty() && u.key == key) {
            return u.name;
        }
    }
    return std::nullopt;
}

// Compares the form written after digits, not the one said after the unit.
bool temperature_ending(std::string_view word) {
    return std::any_of(std::begin(TEMPERATURE_ENDINGS), std::end(TEMPERATURE_ENDINGS),
                       [&](const auto & ending) { return ending.first == word; });
}

}  // namespace talvex_textnorm::lang::kn::amount
