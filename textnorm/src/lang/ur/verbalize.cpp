/*
 * Turns the parsed fields of one Urdu token into the text to be spoken. verbalize looks up the
 * token's class and hands the inner fields to that class's function; the functions here read them
 * through a Cursor in a fixed order. Optional reads leave a field of another name in place, so a
 * misplaced or unknown field stays unread and makes the final done() check fail. The result is
 * then nothing at all, not a partial text.
 */
#include "verbalize.h"

#include "../../text.h"
#include "../ar/ordinal.h"
#include "../common.h"
#include "taggers/cardinal.h"
#include "taggers/money.h"
#include "taggers/roman.h"

#include <array>
#include <unordered_set>

namespace talvex_textnorm::lang::ur::verbalize {

namespace {

using tag::FieldList;
using tag::Value;

// Indexed by letter - 'a', so the order must stay a to z.
const std::array<std::string_view, 26> LETTER_NAMES = {
    "اے", "بی", "سی", "ڈی", "ای", "ایف", "جی", "ایچ", "آئی", "جے", "کے", "ایل", "ایم",
    "این", "او", "پی", "کیو", "آر", "ایس", "ٹی", "یو", "وی", "ڈبلیو", "ایکس", "وائی", "زیڈ",
};

struct Symbol {
    char32_t         c;
    std::string_view name;
};
// The ASCII hyphen is read as a hyphen, while the en dash U+2013 and the superscript minus U+207B
// are read as minus.
const Symbol SYMBOLS[] = {
    {' ', "اسپیس"},        {'!', "ایکسکلیمیشن مارک"}, {'"', "ڈبل کوٹ"},     {'#', "ہیش ٹیگ"},
    {'$', "ڈالر"},         {'%', "فیصد"},             {'&', "اینڈ"},        {'\'', "سنگل کوٹ"},
    {'(', "اوپن بریکٹ"},   {')', "کلوز بریکٹ"},        {'*', "اسٹار"},       {'+', "پلس"},
    {',', "کوما"},         {'-', "ہائفن"},             {'.', "ڈاٹ"},         {'/', "سلیش"},
    {':', "کولن"},         {';', "سیمی کولن"},         {'<', "لیس دین"},     {'=', "ایکول"},
    {'>', "گریٹر دین"},    {'?', "سوالیہ نشان"},       {'@', "ایٹ"},         {'[', "اوپن اسکوائر بریکٹ"},
    {'\\', "بیک سلیش"},    {']', "کلوز اسکوائر بریکٹ"}, {'^', "کیرٹ"},        {'_', "انڈر اسکور"},
    {'`', "بیک ٹک"},       {'{', "اوپن کرلی بریکٹ"},   {'|', "پائپ"},        {'}', "کلوز کرلی بریکٹ"},
    {'~', "ٹلڈ"},          {0x2013, "مائنس"},          {0x207B, "مائنس"},    {0x207A, "پلس"},
};

struct Protocol {
    std::string_view value;
    std::string_view phrase;
};
// Keys are compared whole. The phrases keep http and www in Latin letters and put only the
// punctuation into words.
const Protocol PROTOCOLS[] = {
    {"www", "www ڈاٹ"},
    {"http", "http کولن سلیش سلیش"},
    {"https", "https کولن سلیش سلیش"},
    {"httpwww", "http کولن سلیش سلیش www ڈاٹ"},
    {"httpswww", "https کولن سلیش سلیش www ڈاٹ"},
};

// The scale words that decimal accepts as a quantity; another word there makes the token fail.
const std::string_view QUANTITIES[] = {"ہزار", "لاکھ", "کروڑ", "ارب", "کھرب"};

// Reads a token's fields strictly in order; an empty value reads as an empty string.
class Cursor {
public:
    explicit Cursor(const FieldList & fields) : fields_(fields) {}

    // The value of an optional string field: absent when the field here has another
    // name; a failure (`bad`) when it has this name but no acceptable string.
    std::optional<std::string_view> opt(std::string_view name) {
        // A different name is no error: the position stays, so the caller can try the next name it
        // expects on the same field.
        if (at_end() || fields_[pos_].key != name) {
            return std::nullopt;
        }
        const Value & v = fields_[pos_].value;
        if (v.kind == Value::Kind::None) {
            ++pos_;
            return std::string_view();
        }
        // A double quote inside a value counts as malformed. Both this case and an absent field
        // return nothing, and only bad tells them apart.
        if (v.kind != Value::Kind::String || v.text.find('"') != std::string_view::npos) {
            bad = true;
            return std::nullopt;
        }
        ++pos_;
        return v.text;
    }
    // A required string field; a failure when absent.
    std::optional<std::string_view> req(std::string_view name) {
        std::optional<std::string_view> v = opt(name);
        // The flag is only ever raised, so an earlier failure survives a later read that succeeds.
        bad = bad || !v;
        return v;
    }
    // A required non-empty string field.
    std::optional<std::string_view> full(std::string_view name) {
        std::optional<std::string_view> v = req(name);
        if (v && v->empty()) {
            bad = true;
            return std::nullopt;
        }
        return v;
    }
    // An optional field that must not be empty when present.
    std::optional<std::string_view> opt_full(std::string_view name) {
        std::optional<std::string_view> v = opt(name);
        // The empty view is still returned along with the raised flag, so a caller that gets a
        // value must check bad or done() before it returns a result.
        if (v && v->empty()) {
            bad = true;
        }
        return v;
    }
    // Unlike the string reads, this never sets bad: a missing field or one of another kind gives
    // null and stays in place, which lets measure try cardinal and then decimal. The pointer
    // refers into the caller's field list.
    const FieldList * dict(std::string_view name) {
        if (at_end() || fields_[pos_].key != name || fields_[pos_].value.kind != Value::Kind::Dict) {
            return nullptr;
        }
        return &fields_[pos_++].value.dict;
    }
    // Takes at most one flag per call, and only the boolean true; a string "true" is not accepted.
    bool preserve_order() {
        if (at_end() || fields_[pos_].key != "preserve_order" || fields_[pos_].value.kind != Value::Kind::True) {
            return false;
        }
        ++pos_;
        return true;
    }
    bool at_end() const { return pos_ >= fields_.size(); }
    const tag::Field * here() const { return at_end() ? nullptr : &fields_[pos_]; }
    // Whether every read succeeded and no field is left.
    bool done() const { return !bad && at_end(); }

    bool bad = false;

private:
    // Held by reference, so the field list must outlive the cursor.
    const FieldList & fields_;
    size_t            pos_ = 0;
};

// The prefix of an optional `negative` field: "منفی " for "true", empty when absent.
std::optional<std::string> sign(Cursor & f) {
    const std::optional<std::string_view> negative = f.opt("negative");
    // An absent field and a malformed one both come back as nothing, so bad decides between an
    // empty prefix and failure.
    if (f.bad) {
        return std::nullopt;
    }
    if (!negative) {
        return std::string();
    }
    if (*negative != "true") {
        return std::nullopt;
    }
    // The trailing space lets callers append the number directly.
    return std::string("منفی ");
}

// A currency name of CURRENCIES or SINGULAR, or a major name of MINOR.
bool known_currency(std::string_view name) {
    // Built once, on the first call. The set holds views of the row values, not copies, so the
    // tables must stay in place and unchanged afterwards.
    static const std::unordered_set<std::string_view> NAMES = [] {
        std::unordered_set<std::string_view> names;
        for (const text::Table * table : {&taggers::money::CURRENCIES(), &taggers::money::SINGULAR()}) {
            for (const text::Row & row : table->rows) {
                names.insert(row.value);
            }
        }
        return names;
    }();
    return NAMES.count(name) > 0 || !taggers::money::MINOR().exact(name).empty();
}

std::optional<std::string> digit_word(char32_t c) {
    if (c >= '0' && c <= '9') {
        return std::string(taggers::cardinal::digit_word(static_cast<int>(c - '0')));
    }
    // Subscript digits read like plain ones: U+2082 minus U+2080 is 2. Digits of other scripts
    // give nothing, and electronic text that holds them fails.
    if (c >= 0x2080 && c <= 0x2089) {
        return std::string(taggers::cardinal::digit_word(static_cast<int>(c - 0x2080)));
    }
    return std::nullopt;
}

// The space goes only between words: an empty out gets none, so optional parts can be added in
// turn without a leading space.
void join(std::string & out, std::string_view word) {
    if (!out.empty()) {
        out += ' ';
    }
    out += word;
}

}  // namespace

// The argument must be an ASCII letter, since the index is not checked: 'C' becomes 'c' and gives
// entry 2, while a digit would fall outside the table. electronic tests for this before it calls.
std::string_view letter_name(char letter) {
    const char lower = letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
    return LETTER_NAMES[lower - 'a'];
}

std::optional<std::string_view> electronic_symbol_to_spoken(char32_t c) {
    for (const Symbol & s : SYMBOLS) {
        if (s.c == c) {
            return s.name;
        }
    }
    return std::nullopt;
}

// Cuts the text into words in one pass: letters gather in a buffer until another character ends
// the run, and each digit or symbol becomes a word of its own. For ab-1 the run ab is written
// first, then the words for the hyphen and for one. Empty text gives an empty string, which is not
// a failure.
std::optional<std::string> verbalize_electronic_content(std::string_view text) {
    std::string out;
    std::string letters;
    size_t i = 0;
    bool first = true;
    const auto word = [&](std::string_view w) {
        if (!first) {
            out += ' ';
        }
        first = false;
        out += w;
    };
    while (i < text.size()) {
        const char32_t c = text::next_char(text, i);
        if (common::is_ascii_letter(c)) {
            letters.push_back(static_cast<char>(c));
            continue;
        }
        // The pending run must go out before the word of the character that ended it, or the two
        // would change places.
        if (!letters.empty()) {
            word(letters);
            letters.clear();
        }
        if (std::optional<std::string> d = digit_word(c)) {
            word(*d);
        } else if (std::optional<std::string_view> s = electronic_symbol_to_spoken(c)) {
            word(*s);
        } else {
            // One character without a word fails the whole text; it is not skipped.
            return std::nullopt;
        }
    }
    if (!letters.empty()) {
        word(letters);
    }
    return out;
}

std::optional<std::string> cardinal(const FieldList & fields) {
    Cursor f(fields);
    std::optional<std::string> prefix = sign(f);
    // The integer may be empty here, since req asks only that the field is present; decimal reads
    // its integer part with full and refuses that.
    const std::optional<std::string_view> integer = prefix ? f.req("integer") : std::nullopt;
    if (!integer || !f.done()) {
        return std::nullopt;
    }
    return *prefix + std::string(*integer);
}

std::optional<std::string> decimal(const FieldList & fields) {
    Cursor f(fields);
    std::optional<std::string> out = sign(f);
    const std::optional<std::string_view> integer = out ? f.full("integer_part") : std::nullopt;
    if (!integer) {
        return std::nullopt;
    }
    const std::optional<std::string_view> fractional = f.opt_full("fractional_part");
    const std::optional<std::string_view> quantity = f.opt("quantity");
    // At least one of the two must be there, as a bare integer is not a decimal. done() also
    // catches a malformed fraction or quantity, which reads as absent above.
    if (!f.done() || (!fractional && !quantity) || (quantity && !common::contains(QUANTITIES, *quantity))) {
        return std::nullopt;
    }
    *out += *integer;
    if (fractional) {
        *out += " اعشاریہ ";
        *out += *fractional;
    }
    // Both parts may be present, and the scale word then comes last, after the fraction.
    if (quantity) {
        *out += ' ';
        *out += *quantity;
    }
    return out;
}

std::optional<std::string> fraction(const FieldList & fields) {
    Cursor f(fields);
    std::optional<std::string> out = sign(f);
    if (!out) {
        return std::nullopt;
    }
    // A ready phrase replaces the number fields altogether, and done() refuses anything that
    // follows it.
    if (std::optional<std::string_view> phrase = f.opt_full("morphosyntactic_features")) {
        if (!f.done()) {
            return std::nullopt;
        }
        return *out + std::string(*phrase);
    }
    const std::optional<std::string_view> integer = f.opt("integer_part");
    const std::optional<std::string_view> numerator = f.req("numerator");
    const std::optional<std::string_view> denominator = numerator ? f.req("denominator") : std::nullopt;
    if (!denominator || !f.done()) {
        return std::nullopt;
    }
    // A whole part that is present but empty is treated like an absent one, so only numerator and
    // denominator are spoken.
    if (integer && !integer->empty()) {
        *out += *integer;
        *out += "  اور ";
    }
    *out += *numerator;
    *out += " بٹا ";
    *out += *denominator;
    return out;
}

std::optional<std::string> money(const FieldList & fields) {
    Cursor f(fields);
    std::optional<std::string> out = sign(f);
    if (!out) {
        return std::nullopt;
    }
    // The first field after the sign chooses the form. integer_part means a whole amount with the
    // currency after it; otherwise the currency must come first and a fractional part is required.
    const tag::Field * here = f.here();
    if (here != nullptr && here->key == "integer_part") {
        const std::optional<std::string_view> integer = f.full("integer_part");
        const std::optional<std::string_view> major = integer ? f.full("currency_maj") : std::nullopt;
        if (!major) {
            return std::nullopt;
        }
        *out += std::string(*integer) + " " + std::string(*major);
    } else {
        const std::optional<std::string_view> major = f.req("currency_maj");
        const std::optional<std::string_view> integer = major ? f.full("integer_part") : std::nullopt;
        const std::optional<std::string_view> fractional = integer ? f.full("fractional_part") : std::nullopt;
        // Only this form checks the currency against the tables; the whole-amount form above takes
        // any non-empty name.
        if (!fractional || !known_currency(*major)) {
            return std::nullopt;
        }
        const std::optional<std::string_view> minor = f.opt_full("currency_min");
        if (f.bad) {
            return std::nullopt;
        }
        // Without a minor unit the amount is read as a decimal, followed by the currency. With
        // one, 3.50 gives integer, major name, fraction and minor name, while 0.50 drops the zero
        // and the major name and keeps just the fraction and the minor name.
        if (!minor) {
            *out += std::string(*integer) + " اعشاریہ " + std::string(*fractional) + " " + std::string(*major);
        } else if (*integer == "صفر") {
            *out += std::string(*fractional) + " " + std::string(*minor);
        } else {
            *out += std::string(*integer) + " " + std::string(*major) + " " + std::string(*fractional) + " " +
                    std::string(*minor);
        }
    }
    // Either form may end with this extra text, which is spoken last.
    if (std::optional<std::string_view> features = f.opt_full("morphosyntactic_features")) {
        *out += ' ';
        *out += *features;
    }
    if (!f.done()) {
        return std::nullopt;
    }
    return out;
}

std::optional<std::string> measure(const FieldList & fields) {
    Cursor f(fields);
    const tag::Field * first = f.here();
    if (first == nullptr) {
        return std::nullopt;
    }
    // When units comes first, the only accepted value is address. It selects this form and is not
    // spoken: the words of the cardinal are the whole result.
    if (first->key == "units") {
        const std::optional<std::string_view> units = f.full("units");
        const FieldList * number = units && *units == "address" ? f.dict("cardinal") : nullptr;
        if (number == nullptr) {
            return std::nullopt;
        }
        // The call itself consumes a flag, so the empty loop passes over however many follow.
        while (f.preserve_order()) {
        }
        if (!f.done()) {
            return std::nullopt;
        }
        return cardinal(*number);
    }
    std::optional<std::string> words;
    // dict moves past the field as soon as name and kind match. If the inner fields then prove
    // invalid, words stays empty and the whole measure fails.
    if (const FieldList * number = f.dict("cardinal")) {
        words = cardinal(*number);
    } else if (const FieldList * number = f.dict("decimal")) {
        words = decimal(*number);
    }
    if (!words) {
        return std::nullopt;
    }
    const std::optional<std::string_view> units = f.full("units");
    // address is valid only in the form above, where it precedes the number.
    if (!units || *units == "address" || !f.done()) {
        return std::nullopt;
    }
    return *words + " " + std::string(*units);
}

std::optional<std::string> time(const FieldList & fields) {
    Cursor f(fields);
    // A ready phrase stands in for the clock fields and may be followed only by a zone.
    if (std::optional<std::string_view> phrase = f.opt_full("morphosyntactic_features")) {
        const std::optional<std::string_view> zone = f.opt_full("zone");
        if (!f.done()) {
            return std::nullopt;
        }
        return zone ? std::string(*phrase) + " " + std::string(*zone) : std::string(*phrase);
    }
    if (f.bad) {
        return std::nullopt;
    }
    const std::optional<std::string_view> suffix = f.opt_full("suffix");
    const std::optional<std::string_view> hours = f.full("hours");
    const std::optional<std::string_view> minutes = f.opt_full("minutes");
    // Seconds are read only after minutes. Without minutes the field stays unread and done()
    // fails.
    const std::optional<std::string_view> seconds = minutes ? f.opt_full("seconds") : std::nullopt;
    const std::optional<std::string_view> zone = f.opt_full("zone");
    if (!hours || !f.done()) {
        return std::nullopt;
    }
    std::string out;
    // Despite its name, the suffix is both read and spoken before the hour.
    if (suffix) {
        out += std::string(*suffix) + " ";
    }
    // Midnight's hour 00 is said as twelve.
    out += *hours == "صفر" ? "بارہ" : *hours;
    // A full hour takes one closing word. With minutes a different connecting phrase is used, and
    // the word for minutes is written whether or not seconds follow.
    if (!minutes) {
        out += " بجے";
    } else {
        out += " بج کر " + std::string(*minutes);
        out += seconds ? " منٹ " + std::string(*seconds) + " سیکنڈ" : std::string(" منٹ");
    }
    if (zone) {
        out += " " + std::string(*zone);
    }
    return out;
}

std::optional<std::string> date(const FieldList & fields) {
    Cursor f(fields);
    const std::optional<std::string_view> day = f.opt_full("day");
    const std::optional<std::string_view> month = f.opt_full("month");
    const std::optional<std::string_view> year = f.opt_full("year");
    const std::optional<std::string_view> era = f.opt_full("era");
    // These flags may repeat and mix in any order after the date parts. Each pass consumes a field
    // or returns, so the loop ends. A field_order value must be exactly one character and has no
    // effect on the wording.
    while (!f.bad && !f.at_end()) {
        if (f.preserve_order()) {
            continue;
        }
        const std::optional<std::string_view> order = f.opt("field_order");
        if (!order || text::decode_utf8(*order).size() != 1) {
            return std::nullopt;
        }
    }
    if (!f.done()) {
        return std::nullopt;
    }
    // Accepted are day and month, optionally with a year or with year and era; month and year,
    // optionally with an era; and an era alone. A year alone is refused, as are a day without a
    // month and an era that follows day and month without a year.
    const bool allowed = day ? month && (!era || year) : month ? year.has_value() : !year && era;
    if (!allowed) {
        return std::nullopt;
    }
    std::string out;
    for (const std::optional<std::string_view> & part : {day, month, year, era}) {
        if (part) {
            join(out, *part);
        }
    }
    return out;
}

std::optional<std::string> roman_v(const FieldList & fields) {
    Cursor f(fields);
    // The flag may stand before the other fields, after them or not at all. The result is ignored
    // because the wording does not depend on it.
    f.preserve_order();
    std::string out;
    const tag::Field * first = f.here();
    if (first == nullptr) {
        return std::nullopt;
    }
    if (first->key == "key_cardinal") {
        const std::optional<std::string_view> key = f.full("key_cardinal");
        const std::optional<std::string_view> integer = key ? f.req("integer") : std::nullopt;
        // The numeral is converted even when an ordinal takes its place below, so one that cannot
        // be converted fails the token either way.
        const std::optional<std::string> numeral = integer ? taggers::roman::spoken(*integer) : std::nullopt;
        if (!numeral) {
            return std::nullopt;
        }
        const std::optional<std::string_view> ordinal = f.opt_full("default_ordinal");
        out = std::string(*key) + " " + (ordinal ? std::string(*ordinal) : *numeral);
    } else {
        const std::optional<std::string_view> integer = f.full("integer");
        if (!integer) {
            return std::nullopt;
        }
        // With the integer first, an ordinal makes the key optional and the numeral is not
        // converted. Without an ordinal the key is required and follows the spoken numeral.
        if (std::optional<std::string_view> ordinal = f.opt_full("default_ordinal")) {
            out = *ordinal;
            if (std::optional<std::string_view> key = f.opt_full("key_cardinal")) {
                out += " " + std::string(*key);
            }
        } else {
            const std::optional<std::string_view> key = f.full("key_cardinal");
            const std::optional<std::string> numeral = key ? taggers::roman::spoken(*integer) : std::nullopt;
            if (!numeral) {
                return std::nullopt;
            }
            out = *numeral + " " + std::string(*key);
        }
    }
    f.preserve_order();
    if (!f.done()) {
        return std::nullopt;
    }
    return common::nbsp_as_space(out);
}

std::optional<std::string> telephone_v(const FieldList & fields) {
    Cursor f(fields);
    const std::optional<std::string_view> country = f.opt_full("country_code");
    std::optional<std::string_view> number = f.full("number_part");
    const std::optional<std::string_view> extension = number ? f.opt_full("extension") : std::nullopt;
    if (!number || !f.done()) {
        return std::nullopt;
    }
    // full has ruled out an empty number, so back() is valid. Dropping one trailing space avoids a
    // double space before the extension.
    if (number->back() == ' ') {
        number->remove_suffix(1);
    }
    std::string out;
    if (country) {
        out = std::string(*country) + " ";
    }
    out += *number;
    if (extension) {
        out += " " + std::string(*extension);
    }
    return out;
}

std::optional<std::string> electronic(const FieldList & fields) {
    // path and fragment_id are recognised only as the sole field; beside other fields they stay
    // unread and the address form below fails.
    if (fields.size() == 1 && fields[0].key == "path") {
        Cursor f(fields);
        const std::optional<std::string_view> path = f.req("path");
        return path ? verbalize_electronic_content(*path) : std::nullopt;
    }
    if (fields.size() == 1 && fields[0].key == "fragment_id") {
        Cursor f(fields);
        const std::optional<std::string_view> fragment = f.req("fragment_id");
        if (!fragment) {
            return std::nullopt;
        }
        std::string out;
        size_t i = 0;
        // Unlike a path, a fragment has its letters named one by one: ab gives two letter names
        // here, where a path keeps ab as one word.
        while (i < fragment->size()) {
            const char32_t c = text::next_char(*fragment, i);
            if (common::is_ascii_letter(c)) {
                join(out, letter_name(static_cast<char>(c)));
            } else if (std::optional<std::string> d = digit_word(c)) {
                join(out, *d);
            } else if (std::optional<std::string_view> s = electronic_symbol_to_spoken(c)) {
                join(out, *s);
            } else {
                return std::nullopt;
            }
        }
        return out;
    }
    Cursor f(fields);
    const std::optional<std::string_view> protocol = f.opt("protocol");
    const std::optional<std::string_view> username = f.opt("username");
    const std::optional<std::string_view> domain = f.req("domain");
    // The domain is required, and a protocol and a username exclude each other.
    if (!domain || !f.done() || (protocol && username)) {
        return std::nullopt;
    }
    std::string out;
    if (protocol) {
        const Protocol * found = nullptr;
        for (const Protocol & p : PROTOCOLS) {
            if (p.value == *protocol) {
                found = &p;
            }
        }
        // A protocol outside the table, an empty one included, fails the token instead of being
        // spelled out.
        if (found == nullptr) {
            return std::nullopt;
        }
        out = found->phrase;
    }
    if (username) {
        const std::optional<std::string> user = verbalize_electronic_content(*username);
        if (!user) {
            return std::nullopt;
        }
        join(out, *user);
        join(out, "ایٹ");
    }
    // With protocol www and domain a.b the result is www, the dot word, a, the dot word and b.
    const std::optional<std::string> host = verbalize_electronic_content(*domain);
    if (!host) {
        return std::nullopt;
    }
    join(out, *host);
    return out;
}

std::optional<std::string> verbalize(const FieldList & fields) {
    // An empty list is refused just like a second field.
    if (fields.size() != 1) {
        return std::nullopt;
    }
    const tag::Field & token = fields[0];
    if (token.key == "name") {
        if (token.value.kind != Value::Kind::String || token.value.text.empty()) {
            return std::nullopt;
        }
        return std::string(token.value.text);
    }
    if (token.value.kind != Value::Kind::Dict) {
        return std::nullopt;
    }
    const FieldList & inner = token.value.dict;
    using Verbalizer = std::optional<std::string> (*)(const FieldList &);
    // A new class needs a row here and a function of this signature; ordinal uses the one under
    // ar.
    static const std::pair<std::string_view, Verbalizer> CLASSES[] = {
        {"date", date},         {"time", time},           {"money", money},
        {"roman", roman_v},     {"decimal", decimal},     {"ordinal", ar::ordinal::verbalize},
        {"measure", measure},   {"cardinal", cardinal},   {"fraction", fraction},
        {"telephone", telephone_v}, {"electronic", electronic},
    };
    for (const auto & entry : CLASSES) {
        if (entry.first == token.key) {
            return entry.second(inner);
        }
    }
    return std::nullopt;
}

}  // namespace talvex_textnorm::lang::ur::verbalize
