/*
 * Proposes tagged readings for Malayalam money amounts and measurements. money looks for a
 * currency at either end of the text and hands the rest to amount_at, while measure strips a unit
 * from the end and hands the rest to quantities_of. Several readings of one text may be appended,
 * each with its weight, and the choice between them is not made here. Case endings glued to an
 * amount are dealt with first, by putting the amount back into its plain form, reading that and
 * editing the finished tag.
 */
#include "amount.h"

#include "../common.h"
#include "numeric.h"

#include <algorithm>
#include <array>
#include <utility>

namespace talvex_textnorm::lang::ml::amount {

namespace {

constexpr int64_t MONEY_WEIGHT = 1080000;
constexpr int64_t SINGULAR_WEIGHT = 1079000;
// Shorthand, scale-word and range amounts share this weight, 2000 below a plain amount, before any
// penalty is added.
constexpr int64_t MAGNITUDE_WEIGHT = 1078000;
constexpr int64_t LONG_FRACTION_WEIGHT = 1079500;
constexpr int64_t MEASURE_WEIGHT = 1080000;
constexpr int64_t SPEED_WEIGHT = 1070000;
constexpr int32_t MONEY_ID = 8;
constexpr int32_t MEASURE_ID = 7;
constexpr int32_t SPEED_ID = 6;
constexpr std::string_view POINT = " ദശാംശം ";
constexpr std::string_view THOUSAND = "ആയിരം";

// Keys are compared whole and with their case against what follows the last slash of a price. The
// array size must match the number of rows, because a missing row would be filled with an empty
// key.
constexpr std::array<std::pair<std::string_view, std::string_view>, 33> PER_UNIT = {{
    {"sec", "സെക്കൻഡിൽ"},     {"min", "മിനിറ്റിൽ"},      {"day", "ദിവസത്തിൽ"},
    {"hr", "മണിക്കൂറിൽ"},      {"wk", "ആഴ്ചയിൽ"},         {"mo", "മാസത്തിൽ"},
    {"yr", "വർഷത്തിൽ"},       {"kg", "കിലോഗ്രാമിൽ"},     {"mg", "മില്ലിഗ്രാമിൽ"},
    {"km", "കിലോമീറ്ററിൽ"},   {"L", "ലിറ്ററിൽ"},         {"l", "ലിറ്ററിൽ"},
    {"d", "ദിവസത്തിൽ"},       {"g", "ഗ്രാമിൽ"},          {"h", "മണിക്കൂറിൽ"},
    {"m", "മീറ്ററിൽ"},        {"s", "സെക്കൻഡിൽ"},        {"t", "ടണ്ണിൽ"},
    {"night", "രാത്രിക്ക്"},    {"രാത്രി", "രാത്രിക്ക്"},     {"month", "മാസത്തിൽ"},
    {"മാസം", "മാസത്തിൽ"},     {"മണിക്കൂർ", "മണിക്കൂറിൽ"},   {"മിനിറ്റ്", "മിനിറ്റിൽ"},
    {"year", "വർഷത്തിൽ"},     {"വർഷം", "വർഷത്തിൽ"},      {"ദിവസം", "ദിവസത്തിൽ"},
    {"കിലോ", "കിലോയ്ക്ക്"},     {"ലിറ്റർ", "ലിറ്ററിന്"},     {"kWh", "കിലോവാട്ട് മണിക്കൂറിന്"},
    {"m²", "ചതുരശ്ര മീറ്ററിന്"}, {"sq ft", "ചതുരശ്ര അടിക്ക്"}, {"unit", "യൂണിറ്റിന്"},
}};

// Only T has no small form here, so "5t" is not read as an amount in trillions.
constexpr std::array<std::pair<char, std::string_view>, 7> MAGNITUDES = {{
    {'K', "ആയിരം"},
    {'k', "ആയിരം"},
    {'M', "മില്യൺ"},
    {'m', "മില്യൺ"},
    {'B', "ബില്യൺ"},
    {'b', "ബില്യൺ"},
    {'T', "ട്രില്യൺ"},
}};

// The spaced forms come first because quantities_of stops at the first separator it finds: the
// blanks of "5 - 10" then go with the dash and not with the numbers.
constexpr std::array<std::string_view, 4> RANGE_SEPARATORS = {" - ", " – ", "-", "–"};

struct Minor {
    std::string key;
    std::string minor;
};

const std::vector<Minor> & minors() {
    static const std::vector<Minor> ROWS = [] {
        std::vector<Minor> rows;
        for (const std::vector<std::string> & r : common::tab_rows("ml-minor-currencies.tsv")) {
            // The key comes from the first column and the minor unit from the third. A row with
            // fewer columns gets an empty name, which amount_at treats as having no minor unit.
            rows.push_back({r[0], r.size() > 2 ? r[2] : std::string()});
        }
        return rows;
    }();
    return ROWS;
}

bool digits_only(std::string_view text) {
    return number::ascii_digits(text).has_value();
}

struct Fraction {
    std::string words;
    std::string minor;
};

// The fields follow the side on which the currency was written: before the integer, or after it
// and any fraction. `sign` is only tested for being empty; its text is not copied into the tag.
// With a fraction, the minor unit's name comes after both amount fields and the currency.
std::string format_currency(bool currency_first, std::string_view sign, std::string_view major,
                            std::string_view integer, const std::optional<Fraction> & fraction,
                            std::optional<std::string_view> features) {
    std::string tag;
    common::TagWriter w(tag, "money");
    if (!sign.empty()) {
        w.field("negative", "true");
    }
    if (currency_first) {
        w.field("currency_maj", major);
    }
    w.field("integer_part", integer);
    if (fraction) {
        w.field("fractional_part", fraction->words);
    }
    if (!currency_first) {
        w.field("currency_maj", major);
    }
    if (fraction) {
        w.field("currency_min", fraction->minor);
    }
    if (features) {
        w.field("morphosyntactic_features", *features);
    }
    w.close();
    return tag;
}

// One end of a money range.
std::optional<Words> range_side(std::string_view text) {
    // Shorthand goes first, so either end of a range may be written like 5K. Otherwise a whole
    // number is read at once, and in "2.5" the part before the point is a number and the part
    // after it is read digit by digit.
    if (std::optional<Words> s = shorthand(text)) {
        return s;
    }
    const size_t point = text.find('.');
    if (point == std::string_view::npos) {
        return number::final_cardinal(text);
    }
    std::optional<Words> w = number::final_cardinal(text.substr(0, point));
    const std::optional<std::string> d = number::digitwise(text.substr(point + 1));
    if (!w || !d) {
        return std::nullopt;
    }
    w->words += std::string(POINT) + *d;
    return w;
}

// A number with a large-quantity word (5 കോടി, 2.5 ലക്ഷം): the amount is that many of
// the scale, so the scale word stands before the currency word.
std::optional<Words> scaled(std::string_view text) {
    for (const text::Row & row : numeric::quantities().rows) {
        if (!common::ends_with(text, row.key)) {
            continue;
        }
        std::string_view n = text.substr(0, text.size() - row.key.size());
        n = without_trailing_blank(n);
        // Grouping commas do not count (₹1,500 കോടി).
        if (n.empty() || char_count(n) - static_cast<size_t>(std::count(n.begin(), n.end(), ',')) > 6) {
            // The limit of six takes in the decimal point but not the commas: 1,500 counts as
            // four, while 1234.56 counts as seven and is passed over.
            continue;
        }
        // A whole count takes the attributive one: ഒരു കോടി.
        std::optional<Words> w = n.find('.') == std::string_view::npos ? number::attributive(n) : range_side(n);
        // If the number cannot be read, the loop goes on, as another quantity word may also end
        // the text.
        if (w) {
            w->words += " " + row.value;
            return w;
        }
    }
    return std::nullopt;
}

// Borrows everything it points to: `row` belongs to the static currency table, and the views must
// outlive the call to amount_at.
struct Match {
    bool                            currency_first;
    std::string_view                sign;
    const text::Row *               row;
    std::optional<std::string_view> features;
};

void ranges(const Match & m, std::string_view r, Readings & readings) {
    for (const std::string_view sep : RANGE_SEPARATORS) {
        const size_t at = r.find(sep);
        if (at == std::string_view::npos) {
            // No separator ends the search, so one text can yield a reading for each separator
            // that splits it into two readable ends.
            continue;
        }
        const std::string_view first = r.substr(0, at);
        const std::string_view second = r.substr(at + sep.size());
        std::vector<std::string_view> seconds{second};
        if (m.currency_first) {
            // The currency may be repeated at the second end. For "₹100-₹200" the first end is
            // "100" and the second is tried as "₹200" and again as "200". Any key with the same
            // spoken value is stripped, so the two ends may use different signs for one currency.
            for (const text::Row & other : currencies().rows) {
                if (other.value == m.row->value && common::starts_with(second, other.key)) {
                    std::string_view s = second.substr(other.key.size());
                    s = without_leading_blank(s);
                    seconds.push_back(s);
                }
            }
        }
        for (const std::string_view s : seconds) {
            const std::optional<Words> a = range_side(first);
            const std::optional<Words> b = a ? range_side(s) : std::nullopt;
            if (b) {
                readings.push_back({format_currency(m.currency_first, {}, m.row->value,
                                                    a->words + " മുതൽ " + b->words + " വരെ", std::nullopt,
                                                    m.features),
                                    MAGNITUDE_WEIGHT + a->penalty + b->penalty, MONEY_ID});
            }
        }
    }
}

// `r` is the text left once the currency is taken off. The plain pass may add shorthand,
// scale-word, range, whole, minor-unit and decimal readings; the singular pass goes on only for an
// amount of one, and gives it a lower weight.
void amount_at(const Match & m, std::string_view r, bool is_singular, Readings & readings) {
    const int64_t base = is_singular ? SINGULAR_WEIGHT : MONEY_WEIGHT;
    if (!is_singular) {
        if (const std::optional<Words> s = shorthand(r)) {
            readings.push_back({format_currency(m.currency_first, m.sign, m.row->value, s->words, std::nullopt,
                                                m.features),
                                MAGNITUDE_WEIGHT + s->penalty, MONEY_ID});
        }
        if (const std::optional<Words> s = scaled(r)) {
            readings.push_back({format_currency(m.currency_first, m.sign, m.row->value, s->words, std::nullopt,
                                                m.features),
                                MAGNITUDE_WEIGHT + s->penalty, MONEY_ID});
        }
        // A range is not tried after a minus sign, since `ranges` writes its tag without one.
        if (m.sign.empty()) {
            ranges(m, r, readings);
        }
    }
    const size_t point = r.find('.');
    const std::string_view i = r.substr(0, point);
    const std::optional<std::string_view> f =
        point == std::string_view::npos ? std::nullopt : std::optional<std::string_view>(r.substr(point + 1));
    if (is_singular && i != "1" && i != "൧") {
        return;
    }
    const std::optional<Words> w = number::attributive(i);
    // Texts like 5K or a range end here without a plain reading. Those found above are already in
    // `readings`.
    if (!w) {
        return;
    }
    const std::optional<std::string> fd = f ? number::ascii_digits(*f) : std::nullopt;
    const bool zeros = fd && !fd->empty() && fd->find_first_not_of('0') == std::string::npos;
    // A fraction made up of zeros is dropped from speech: "5.00" is read as five units, and
    // nothing further down adds to it.
    if (!f || zeros) {
        readings.push_back({format_currency(m.currency_first, m.sign, m.row->value, w->words, std::nullopt, m.features),
                            base + w->penalty, MONEY_ID});
        if (!f) {
            return;
        }
    }
    if (!fd) {
        return;
    }
    std::string t = *fd;
    // Trailing zeros go so that 5.5, 5.50 and 5.500 all count as the same minor amount.
    while (!t.empty() && t.back() == '0') {
        t.pop_back();
    }
    bool minor_unit = false;
    for (const Minor & minor : minors()) {
        // The minor unit is looked up by the written key, not by the spoken name, and the first
        // row with that key settles it.
        if (minor.key != m.row->key) {
            continue;
        }
        minor_unit = !minor.minor.empty();
        if (minor_unit && !t.empty() && t.size() <= 2) {
            // One digit stands for tens: 5.5 leaves "5", which becomes "50". For 5.05 the text is
            // "05" and loses its leading zero to give "5". The cap on the erased length keeps at
            // least one digit.
            std::string amount = t.size() == 2 ? t : t + "0";
            amount.erase(0, std::min(amount.find_first_not_of('0'), amount.size() - 1));
            if (const std::optional<Words> mw = number::attributive(amount)) {
                readings.push_back({format_currency(m.currency_first, m.sign, m.row->value, w->words,
                                                    Fraction{mw->words, minor.minor}, m.features),
                                    base + w->penalty + mw->penalty, MONEY_ID});
            }
        }
        break;
    }
    // Digits no minor unit takes are read after the point, as a decimal amount.
    const bool long_fraction = fd->size() > 2 && fd->find_first_not_of('0', 2) != std::string::npos;
    // 5.125 has a non-zero third digit and is read after the point even when a minor unit exists;
    // 5.500 has none and is left to the minor unit. Without a minor unit, any fraction that is not
    // all zeros comes here, and its digits are read as written, trailing zeros included.
    if (!is_singular && (long_fraction || (!minor_unit && !t.empty()))) {
        const std::optional<Words> w2 = number::final_cardinal(i);
        const std::optional<std::string> d = number::digitwise(*fd);
        if (w2 && d) {
            // Without a minor unit the fraction digits belong to the amount itself.
            readings.push_back({format_currency(m.currency_first, m.sign, m.row->value,
                                                w2->words + std::string(POINT) + *d, std::nullopt, m.features),
                                LONG_FRACTION_WEIGHT + w2->penalty, MONEY_ID});
        }
    }
}

// One side of a range, pair or size, with at most five characters before the point and three after
// it. A whole number in last place stands next to the unit and takes the attributive form; other
// numbers take the final form.
std::optional<Words> range_part(std::string_view text, bool last) {
    const size_t point = text.find('.');
    const std::string_view i = text.substr(0, point);
    if (i.empty() || char_count(i) > 5 || !digits_only(i)) {
        return std::nullopt;
    }
    if (last && point == std::string_view::npos) {
        return number::attributive(i);
    }
    std::optional<Words> w = number::final_cardinal(i);
    if (!w || point == std::string_view::npos) {
        return w;
    }
    const std::string_view f = text.substr(point + 1);
    const std::optional<std::string> d = char_count(f) <= 3 ? number::digitwise(f) : std::nullopt;
    if (!d) {
        return std::nullopt;
    }
    w->words += std::string(POINT) + *d;
    return w;
}

// Whether the written fraction in `n` is below one: 120/80 mmHg is two readings, not a
// fraction of a unit.
bool below_one(std::string_view n) {
    // Callers must have found a slash in `n`. The blank before it parts off a whole number, so "1
    // 1/2" compares 1 with 2.
    const size_t           slash = n.find('/');
    const size_t           blank = n.rfind(' ', slash);
    // Without a blank, npos wraps round in the subtraction and the length comes out as exactly
    // `slash`.
    const std::string_view top = n.substr(blank == std::string_view::npos ? 0 : blank + 1, slash - blank - 1);
    const std::string_view bottom = n.substr(slash + 1);
    // Compares digits as text: the shorter number is the smaller, and equal lengths are compared
    // in order. 3/4 is below one, 120/80 is not, and neither are equal parts such as 4/4.
    return top.size() < bottom.size() || (top.size() == bottom.size() && top < bottom);
}

// `tag` is a finished nested tag and `weight` the penalty of its number words. `range` is also set
// for sizes and counted amounts, and keeps measure from adding its speed reading.
struct Quantity {
    std::string tag;
    int64_t     weight;
    bool        range;
};

// With `length` the unit after is one of length, and an x parts the sides of a size.
std::vector<Quantity> quantities_of(std::string_view n, bool length) {
    std::vector<Quantity> out;
    // From here the sign is carried by `negative`. Whole and decimal numbers write it into their
    // tags, while fractions, pairs, ranges and sizes are not tried for a negative number.
    const bool negative = common::strip_minus(n);
    if (const std::optional<Words> w = number::attributive(n)) {
        std::string tag;
        common::TagWriter t(tag, "cardinal");
        if (negative) {
            t.field("negative", "true");
        }
        t.field("integer", w->words);
        t.close();
        out.push_back({std::move(tag), w->penalty, false});
    }
    if (const std::optional<std::string> fields = numeric::decimal_fields(n)) {
        out.push_back({std::string(negative ? "decimal { negative: \"true\" " : "decimal { ") + *fields + " }", 0,
                       false});
    }
    // A fraction, alone or after a whole number: ½ kg, 1½ kg, 3/4 kg.
    const char32_t last = n.empty() ? 0 : common::last_char(n);
    const size_t slash = n.find('/');
    // A slash leads to one of two branches: 120/80 is a pair joined by ബൈ, and 3/4 goes on to the
    // fraction branch. If the sides of a pair cannot be read, no fraction is tried in its place.
    if (!negative && slash != std::string_view::npos && !below_one(n)) {
        // Two readings of one measure, as a blood pressure's 120/80 mmHg.
        const std::optional<Words> a = range_part(n.substr(0, slash), false);
        const std::optional<Words> b = a ? range_part(n.substr(slash + 1), true) : std::nullopt;
        if (b) {
            std::string tag;
            common::TagWriter t(tag, "cardinal");
            t.field("integer", a->words + " ബൈ " + b->words);
            t.close();
            out.push_back({std::move(tag), a->penalty + b->penalty, false});
        }
    } else if (!negative && ((last >= 0xBC && last <= 0xBE) || (last >= 0x2150 && last <= 0x215E) ||
                             slash != std::string_view::npos)) {
        Readings fractions;
        // numeric::classify may offer other kinds of reading as well. Only those tagged as
        // fractions are kept, and their own weights are replaced by zero.
        numeric::classify(n, fractions);
        for (Reading & f : fractions) {
            if (common::starts_with(f.text, "fraction")) {
                out.push_back({std::move(f.text), 0, false});
            }
        }
    }
    if (!negative) {
        for (const std::string_view sep : RANGE_SEPARATORS) {
            const size_t at = n.find(sep);
            if (at == std::string_view::npos) {
                continue;
            }
            const std::optional<Words> a = range_part(n.substr(0, at), false);
            const std::optional<Words> b = a ? range_part(n.substr(at + sep.size()), true) : std::nullopt;
            if (b) {
                std::string tag;
                common::TagWriter t(tag, "cardinal");
                t.field("integer", a->words + " മുതൽ " + b->words + " വരെ");
                t.close();
                out.push_back({std::move(tag), a->penalty + b->penalty, true});
            }
            // The first separator present decides, even when its two sides could not be read.
            break;
        }
        // A count times an amount, or a size: 2 x 500 mg, 2x3 m രണ്ട് ബൈ മൂന്ന് മീറ്റർ.
        for (const std::string_view sign : {" x ", " × ", "x", "×"}) {
            const size_t at = n.find(sign);
            if (at == std::string_view::npos) {
                continue;
            }
            const std::optional<Words> a = range_part(n.substr(0, at), false);
            const std::optional<Words> b = a ? range_part(n.substr(at + sign.size()), true) : std::nullopt;
            if (b) {
                std::string tag;
                common::TagWriter t(tag, "cardinal");
                // For a unit of length, "2x3 m" is a size and takes ബൈ; for other units, "2 x 500
                // mg" is a multiplication and takes ഗുണം.
                t.field("integer", a->words + (length ? " ബൈ " : " ഗുണം ") + b->words);
                t.close();
                out.push_back({std::move(tag), a->penalty + b->penalty, true});
            }
            break;
        }
    }
    return out;
}

// `quantity` is pasted in as a finished nested tag, so it must be complete with its braces. The
// closing preserve_order mark goes with the fixed order used here: features, quantity, units.
std::string measure_tag(std::optional<std::string_view> features, std::string_view quantity, std::string_view units) {
    std::string tag = "measure { ";
    if (features) {
        common::field(tag, "morphosyntactic_features", *features);
        tag += ' ';
    }
    tag += quantity;
    tag += ' ';
    common::field(tag, "units", units);
    return tag + " preserve_order: true }";
}

}  // namespace

// Built at the first call and kept until the program ends, which lets Match hold pointers to its
// rows.
const text::Table & currencies() {
    static const text::Table TABLE = common::embedded_table("ml-currencies.tsv");
    return TABLE;
}

const text::Table & units() {
    static const text::Table TABLE = common::embedded_table("ml-units.tsv");
    return TABLE;
}

// Reads a number with a magnitude letter: "2.5M" is two, the point, five and മില്യൺ. No value is
// returned for an unknown letter, a missing number, more than six characters before the point or
// more than four after it.
std::optional<Words> shorthand(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    // "bn" and "mn" as written in the press are b and m.
    const size_t letters =
        text.size() > 2 && text.back() == 'n' && (text[text.size() - 2] == 'b' || text[text.size() - 2] == 'm') ? 2 : 1;
    // For "5bn" this is the b, since the n merely belongs to the spelling. The length test above
    // leaves at least one character in front of the two letters.
    const char letter = text[text.size() - letters];
    const auto * mag = std::find_if(MAGNITUDES.begin(), MAGNITUDES.end(),
                                    [&](const std::pair<char, std::string_view> & m) { return m.first == letter; });
    if (mag == MAGNITUDES.end()) {
        return std::nullopt;
    }
    std::string_view n = text.substr(0, text.size() - letters);
    n = without_trailing_blank(n);
    const size_t point = n.find('.');
    // A point in first place is not handled here, so ".5M" goes on to the whole-number test below.
    if (point != std::string_view::npos && point > 0) {
        const std::string_view i = n.substr(0, point);
        const std::string_view f = n.substr(point + 1);
        if (char_count(i) > 6 || !digits_only(i) || char_count(f) > 4) {
            return std::nullopt;
        }
        std::optional<Words> w = number::final_cardinal(i);
        const std::optional<std::string> d = number::digitwise(f);
        if (!w || !d) {
            return std::nullopt;
        }
        w->words += std::string(POINT) + *d + " " + std::string(mag->second);
        return w;
    }
    if (n.empty() || char_count(n) > 6 || !digits_only(n)) {
        return std::nullopt;
    }
    std::optional<Words> w = number::attributive(n);
    if (!w) {
        return std::nullopt;
    }
    // "1K" is said as the bare word for thousand, without a one before it. One million and one
    // billion keep their number.
    if (mag->second == THOUSAND && (n == "1" || n == "൧")) {
        w->words = std::string(THOUSAND);
    } else {
        w->words += " " + std::string(mag->second);
    }
    return w;
}

// "₹500ന്", "₹500 കോടിയുടെ", "€50ന്": a case ending written after the digits or the scale word
// goes, in its form after രൂപ, യൂറോ and പൈസ, to the last money word ("അഞ്ഞൂറ് രൂപയ്ക്ക്", "പത്ത്
// രൂപ അൻപത് പൈസയ്ക്ക്", "അഞ്ഞൂറ് കോടി രൂപയുടെ", "അൻപത് യൂറോയ്ക്ക്").
bool rupees_with_ending(std::string_view text, Readings & readings) {
    struct Ending {
        std::string_view written;
        std::string_view scale;  // the scale word the ending is glued to, or empty after digits
        std::string_view spoken;
    };
    // `written` includes the inflected scale word where there is one; `scale` is the plain word
    // that replaces it before the amount is read, and `spoken` is what the money word receives.
    static constexpr Ending ENDINGS[] = {
        {"ന്", "", "യ്ക്ക്"},
        {"ക്ക്", "", "യ്ക്ക്"},
        {"ൽ", "", "യിൽ"},
        {"ന്റെ", "", "യുടെ"},
        {"ഓളം", "", "യോളം"},
        {"കോടിയുടെ", "കോടി", "യുടെ"},
        {"കോടിക്ക്", "കോടി", "യ്ക്ക്"},
        {"കോടിയിൽ", "കോടി", "യിൽ"},
        {"കോടിയോളം", "കോടി", "യോളം"},
        {"ലക്ഷത്തിന്റെ", "ലക്ഷം", "യുടെ"},
        {"ലക്ഷത്തിന്", "ലക്ഷം", "യ്ക്ക്"},
        {"ലക്ഷത്തിൽ", "ലക്ഷം", "യിൽ"},
        {"ലക്ഷത്തോളം", "ലക്ഷം", "യോളം"},
        {"മില്യണിന്റെ", "മില്യൺ", "യുടെ"},
        {"മില്യണിന്", "മില്യൺ", "യ്ക്ക്"},
        {"മില്യണിൽ", "മില്യൺ", "യിൽ"},
        {"മില്യണോളം", "മില്യൺ", "യോളം"},
        {"ബില്യണിന്റെ", "ബില്യൺ", "യുടെ"},
        {"ബില്യണിന്", "ബില്യൺ", "യ്ക്ക്"},
        {"ബില്യണിൽ", "ബില്യൺ", "യിൽ"},
        {"ബില്യണോളം", "ബില്യൺ", "യോളം"},
    };
    // The currencies whose names end in a vowel, as രൂപ does.
    constexpr std::string_view VOWEL_ENDED[] = {"രൂപ", "യൂറോ"};
    for (const Ending & e : ENDINGS) {
        if (!common::ends_with(text, e.written)) {
            continue;
        }
        // "₹500 കോടിയുടെ" becomes "₹500 കോടി" and "₹500ന്" becomes "₹500", both in the form
        // amount_at can read.
        const std::string head = std::string(text.substr(0, text.size() - e.written.size())) + std::string(e.scale);
        // The short endings need an ASCII digit right before them. "₹5 ലക്ഷത്തിന്" also ends in
        // the bare ന്, but is passed over there and caught by its own row further down.
        if (head.empty() || (e.scale.empty() && !number::ascii_digits(std::string_view(head).substr(head.size() - 1)))) {
            continue;
        }
        for (const text::Row & row : currencies().rows) {
            // Only a currency written in front is considered, and its spoken name must be one of
            // the two above. Others fall through to the caller's next step.
            if (std::find(std::begin(VOWEL_ENDED), std::end(VOWEL_ENDED), row.value) == std::end(VOWEL_ENDED) ||
                !common::starts_with(head, row.key)) {
                continue;
            }
            Readings found;
            amount_at({true, "", &row, std::nullopt}, without_leading_blank(std::string_view(head).substr(row.key.size())), false,
                      found);
            bool any = false;
            for (Reading & r : found) {
                const bool cents = r.text.find("currency_min") != std::string::npos;
                if (cents && row.value != VOWEL_ENDED[0]) {
                    continue;  // a cent's name ends in a consonant
                }
                const std::string_view field = cents ? "currency_min" : "currency_maj";
                // The 3 skips the colon, blank and opening quote after the field name, so the
                // search finds the value's closing quote. Inserting there turns രൂപ into
                // രൂപയ്ക്ക്. This depends on tags being written as name: "value".
                const size_t at = r.text.find('"', r.text.find(field) + field.size() + 3);
                r.text.insert(at, e.spoken);
                readings.push_back(std::move(r));
                any = true;
            }
            // The first fitting currency row settles the matter. If nothing could be read, false
            // sends money on to its other ways of reading the text.
            return any;
        }
        return false;
    }
    return false;
}

// "$5 മില്യണിന്": a case ending glued to a scale word that ends in a chillu goes to a currency
// name that ends in one too, its chillu made the full letter ("അഞ്ച് മില്യൺ ഡോളറിന്").
bool scale_with_ending(std::string_view text, Readings & readings) {
    static constexpr std::pair<std::string_view, std::string_view> SCALES[] = {{"മില്യണ", "മില്യൺ"}, {"ബില്യണ", "ബില്യൺ"}};
    static constexpr std::string_view ENDINGS[] = {"ിന്റെ", "ിന്", "ിൽ", "ോളം"};
    static constexpr std::pair<std::string_view, std::string_view> CHILLUS[] = {
        {"ർ", "റ"}, {"ൺ", "ണ"}, {"ൽ", "ല"}, {"ൻ", "ന"}, {"ൾ", "ള"}};
    for (const auto & [stem, scale] : SCALES) {
        for (const std::string_view ending : ENDINGS) {
            // The length is tested first so that the subtraction on the next line cannot wrap. It
            // also requires some text before the scale word.
            if (text.size() <= stem.size() + ending.size() ||
                text.substr(text.size() - stem.size() - ending.size(), stem.size()) != stem ||
                !common::ends_with(text, ending)) {
                continue;
            }
            const std::string head =
                std::string(text.substr(0, text.size() - stem.size() - ending.size())) + std::string(scale);
            Readings found;
            // The rebuilt text ends in the plain scale word, which fits none of the endings in
            // either function, so this call back into money goes no deeper.
            money(head, found);
            bool any = false;
            for (Reading & r : found) {
                constexpr std::string_view FIELD = "currency_maj: \"";
                const size_t at = r.text.find(FIELD);
                const size_t close = at == std::string::npos ? at : r.text.find('"', at + FIELD.size());
                // Readings with a minor unit are dropped, because the ending is put on the main
                // currency's name here.
                if (close == std::string::npos || r.text.find("currency_min") != std::string::npos) {
                    continue;
                }
                for (const auto & [chillu, letter] : CHILLUS) {
                    if (close >= chillu.size() &&
                        std::string_view(r.text).substr(close - chillu.size(), chillu.size()) == chillu) {
                        // For ഡോളർ the last letter ർ gives way to റ plus the ending, making
                        // ഡോളറിന്. A name that ends in none of the five letters yields no reading.
                        r.text.replace(close - chillu.size(), chillu.size(), std::string(letter) + std::string(ending));
                        readings.push_back(std::move(r));
                        any = true;
                        break;
                    }
                }
            }
            return any;
        }
    }
    return false;
}

void money(std::string_view text, Readings & readings) {
    // The order matters: the first function covers names ending in a vowel, the second those
    // ending in a chillu. As soon as one of them adds a reading, the ordinary reading is skipped.
    if (rupees_with_ending(text, readings) || scale_with_ending(text, readings)) {
        return;
    }
    std::optional<std::string_view> features;
    std::string_view a = text;
    // "രൂ. 500/-": the mark that closes a written amount is not said.
    if (common::ends_with(a, "/-")) {
        a.remove_suffix(2);
    }
    // Searched in the full text, not in `a`. For "₹500/-" the part after the slash is "-", which
    // is no unit, so the shortened `a` stays. For "₹500/kg" the unit is found and `a` becomes
    // "₹500". With an unknown unit the slash stays in the amount.
    const size_t slash = text.rfind('/');
    if (slash != std::string_view::npos && slash + 1 < text.size()) {
        std::string_view u = text.substr(slash + 1);
        u = without_leading_blank(u);
        for (const auto & p : PER_UNIT) {
            if (p.first == u) {
                features = p.second;
                a = text.substr(0, slash);
                a = without_trailing_blank(a);
                break;
            }
        }
    }
    std::string_view sign;
    if (common::strip_minus(a)) {
        sign = "negative: \"true\" ";
    }
    // Both passes go over the same table; the second adds readings just for an amount of one.
    for (const bool is_singular : {false, true}) {
        for (const text::Row & row : currencies().rows) {
            // Most rows differ from the text in its first and last byte.
            if (a.empty() || row.key.empty() || (row.key.front() != a.front() && row.key.back() != a.back())) {
                continue;
            }
            if (common::starts_with(a, row.key)) {
                std::string_view r = a.substr(row.key.size());
                r = without_leading_blank(r);
                amount_at({true, sign, &row, features}, r, is_singular, readings);
            }
            // Not an else: a text that both starts and ends with a key is tried from both sides.
            if (common::ends_with(a, row.key)) {
                std::string_view r = a.substr(0, a.size() - row.key.size());
                r = without_trailing_blank(r);
                amount_at({false, sign, &row, features}, r, is_singular, readings);
            }
        }
    }
}

void measure(std::string_view text, Readings & readings) {
    for (const text::Row & row : units().rows) {
        // Every unit that ends the text is tried, short ones as well as long ones, so what is left
        // in front has to read as a quantity by itself.
        if (!common::ends_with(text, row.key)) {
            continue;
        }
        std::string_view n = text.substr(0, text.size() - row.key.size());
        n = without_trailing_blank(n);
        if (row.key == "s") {
            const std::optional<std::string> d = number::ascii_digits(n);
            // "1990s" looks like a decade and is not taken for seconds. "1995s" and "30s" do not
            // fit the test and still are.
            if (d && d->size() == 4 && char_count(n) == 4 && ((*d)[0] == '1' || (*d)[0] == '2') &&
                d->back() == '0') {
                continue;
            }
        }
        // Tells quantities_of how to say an x between two numbers. Kilometres are left out, so
        // they take the multiplication word.
        const bool length = (common::ends_with(row.value, "മീറ്റർ") && row.value != "കിലോമീറ്റർ") || row.value == "അടി" ||
                            row.value == "ഇഞ്ച്";
        for (const Quantity & q : quantities_of(n, length)) {
            readings.push_back({measure_tag(std::nullopt, q.tag, row.value), MEASURE_WEIGHT + q.weight + row.weight,
                                MEASURE_ID});
            // A speed gets a second reading, with "in an hour" as a feature and plain kilometres
            // as the unit. It has its own weight and leaves out the row's. Ranges and products
            // keep just the first reading.
            if (row.key == "km/h" && !q.range) {
                readings.push_back({measure_tag("മണിക്കൂറിൽ", q.tag, "കിലോമീറ്റർ"), SPEED_WEIGHT + q.weight, SPEED_ID});
            }
        }
    }
}

}  // namespace talvex_textnorm::lang::ml::amount
