/*
 * Turns the tagged fields of one token into Hindi words. Apart from date, which compares whole
 * layouts, the verbalizers of a field list walk a Cursor over it and take fields by name in a
 * fixed order. An unexpected field, a bad value or leftover fields give nullopt instead of partial
 * text. sign and sign_after split a sign between the front and the back of a number, and measure
 * builds on that split to put the unit in between. The lookup tables are function statics, built
 * at first use and then kept.
 */
#include "verbalize.h"

#include "../../text.h"
#include "../common.h"
#include "mod.h"
#include "numbers.h"

#include <vector>

namespace talvex_textnorm::lang::hi::verbalize {

namespace {

// A cursor over one field list that takes plain values (a quoted text without '"', or
// the empty value) by name.
class Cursor {
public:
    // Keeps a reference, not a copy: the field list must outlive the cursor and the pointers that
    // dict hands out.
    explicit Cursor(const tag::FieldList & fields) : fields_(fields) {}

    bool at_end() const { return pos_ >= fields_.size(); }
    bool next_is(std::string_view name) const { return !at_end() && fields_[pos_].key == name; }
    // The plain value of the field at the cursor when it has this name; `bad` is set when
    // the field has the name but no plain value.
    std::optional<std::string_view> take(std::string_view name, bool & bad) {
        // A field of another name leaves `bad` alone, which is how maybe tells an absent field
        // from an unusable one.
        if (!next_is(name)) {
            return std::nullopt;
        }
        const tag::Value & v = fields_[pos_].value;
        // An empty value counts as present with empty text, so later checks for an optional field
        // see it as there.
        if (v.kind == tag::Value::Kind::None) {
            ++pos_;
            return std::string_view();
        }
        const std::optional<std::string_view> s = common::str_value(v);
        // The cursor stays on the bad field, so a caller that ignores `bad` still fails at its
        // next need of another name or at its at_end test.
        if (!s) {
            bad = true;
            return std::nullopt;
        }
        ++pos_;
        return s;
    }
    const tag::FieldList * dict(std::string_view name) {
        if (!next_is(name) || fields_[pos_].value.kind != tag::Value::Kind::Dict) {
            return nullptr;
        }
        return &fields_[pos_++].value.dict;
    }
    // Consumes at most one marker, and just when its value is true; callers that accept repeats
    // loop over it.
    bool preserve_order() {
        if (!next_is("preserve_order") || fields_[pos_].value.kind != tag::Value::Kind::True) {
            return false;
        }
        ++pos_;
        return true;
    }

private:
    const tag::FieldList & fields_;
    size_t                 pos_ = 0;
};

// One accepted `negative` value. The blanks in `words` are part of the data: a sign said before
// the number ends with one and a sign said after it starts with one, so joining needs no
// separator.
struct SignWord {
    std::string_view value;
    std::string_view words;
    bool             mark;   // cardinals only
    bool             after;  // said after the number and its unit ("< 10" is दस से कम)
    bool             root;   // cardinals and decimals only, said after the number
};

constexpr SignWord SIGNS[] = {
    {"true", " ऋणात्मक ", false, false, false},
    {"minus", " माइनस ", false, false, false},
    {"approx", " लगभग ", false, false, false},
    {"plus_minus", " धन या ऋण ", false, false, false},
    {"plus", " प्लस ", false, false, false},
    {"at_least", " कम से कम ", false, false, false},
    {"at_most", " अधिक से अधिक ", false, false, false},
    {"less_than", " से कम", false, true, false},
    {"more_than", " से अधिक", false, true, false},
    {"at_rate", " की दर से", false, true, false},
    {"square_root", " का वर्गमूल", false, true, true},
    {"cube_root", " का घनमूल", false, true, true},
    {"section", " धारा ", true, false, false},
    {"copyright", " कॉपीराइट ", true, false, false},
};

// The row of a `negative` value.
const SignWord * sign_word(std::string_view value) {
    for (const SignWord & s : SIGNS) {
        if (value == s.value) {
            return &s;
        }
    }
    return nullptr;
}

// The prefix of the optional `negative` field; nothing when the field is not acceptable.
std::optional<std::string_view> sign(Cursor & c, bool allow_marks, bool allow_roots = false) {
    // No sign field gives an empty prefix, which callers must keep apart from nullopt, the
    // refusal.
    if (!c.next_is("negative")) {
        return std::string_view();
    }
    bool bad = false;
    const std::optional<std::string_view> value = c.take("negative", bad);
    const SignWord * s = value ? sign_word(*value) : nullptr;
    // A bad or unlisted value, a mark where marks are not allowed and a root where roots are not
    // allowed all refuse the token.
    if (s == nullptr || (s->mark && !allow_marks) || (s->root && !allow_roots)) {
        return std::nullopt;
    }
    // A sign said afterwards gives an empty prefix here; its words come from sign_after.
    return s->after ? std::string_view() : s->words;
}

// The words of a sign said after the number ("से कम"), or nothing.
std::string_view sign_after(const tag::FieldList & fields) {
    // Searches by key instead of moving a cursor, so it can run after the fields were consumed,
    // and measure can run it on a nested list.
    for (const tag::Field & f : fields) {
        const std::optional<std::string_view> value = f.key == "negative" ? common::str_value(f.value) : std::nullopt;
        const SignWord * s = value ? sign_word(*value) : nullptr;
        if (s != nullptr && s->after) {
            return s->words;
        }
    }
    return {};
}

// A required plain field.
std::optional<std::string_view> need(Cursor & c, std::string_view name) {
    // Absent and bad both come back as nullopt, so the flag can be dropped.
    bool bad = false;
    return c.take(name, bad);
}

// An optional plain field: `present` tells whether it stood there, false on a bad value.
bool maybe(Cursor & c, std::string_view name, std::optional<std::string_view> & value) {
    bool bad = false;
    // An absent field still succeeds and leaves `value` without a value, so callers look at
    // `value` to learn whether the field stood there.
    value = c.take(name, bad);
    return !bad;
}


}  // namespace

std::optional<std::string> cardinal(const tag::FieldList & fields) {
    Cursor c(fields);
    // Marks and roots are both allowed here. For less_than with दस the prefix is empty and the
    // tail is " से कम", giving "दस से कम"; for minus the result is " माइनस दस", leading blank
    // included.
    const std::optional<std::string_view> prefix = sign(c, true, true);
    if (!prefix) {
        return std::nullopt;
    }
    const std::optional<std::string_view> integer = need(c, "integer");
    if (!integer || !c.at_end()) {
        return std::nullopt;
    }
    return std::string(*prefix) + std::string(*integer) + std::string(sign_after(fields));
}

std::optional<std::string> decimal(const tag::FieldList & fields) {
    Cursor c(fields);
    const std::optional<std::string_view> prefix = sign(c, false, true);
    if (!prefix) {
        return std::nullopt;
    }
    const std::optional<std::string_view> integer = need(c, "integer_part");
    std::optional<std::string_view> fractional;
    std::optional<std::string_view> quantity;
    // The calls run left to right and stop at the first failure, so their order is the required
    // field order. A fraction or a quantity must be there; an integer part alone is refused.
    if (!integer || !maybe(c, "fractional_part", fractional) || !maybe(c, "quantity", quantity) || !c.at_end() ||
        (!fractional && !quantity)) {
        return std::nullopt;
    }
    std::string out = std::string(*prefix) + std::string(*integer);
    if (fractional) {
        out += " दशमलव ";
        out += *fractional;
    }
    if (quantity) {
        static const TextMap QUANTITIES = map_of("hi-quantities.tsv");
        const std::optional<std::string_view> word = find(QUANTITIES, *quantity);
        // A quantity that the table does not list refuses the whole token.
        if (!word) {
            return std::nullopt;
        }
        out += " ";
        out += *word;
    }
    return out + std::string(sign_after(fields));
}

std::optional<std::string> fraction(const tag::FieldList & fields) {
    Cursor c(fields);
    const std::optional<std::string_view> prefix = sign(c, false);
    if (!prefix) {
        return std::nullopt;
    }
    // Ready-made words replace the number fields, so nothing may follow them.
    if (c.next_is("morphosyntactic_features")) {
        const std::optional<std::string_view> words = need(c, "morphosyntactic_features");
        if (!words || !c.at_end()) {
            return std::nullopt;
        }
        return std::string(*prefix) + std::string(*words);
    }
    std::optional<std::string_view> integer;
    if (!maybe(c, "integer_part", integer)) {
        return std::nullopt;
    }
    const std::optional<std::string_view> numerator = need(c, "numerator");
    // Tried just after a numerator was found, so testing `denominator` covers both fields.
    const std::optional<std::string_view> denominator = numerator ? need(c, "denominator") : std::nullopt;
    if (!denominator || !c.at_end()) {
        return std::nullopt;
    }
    std::string out(*prefix);
    if (integer) {
        // An integer part एक with numerator एक and denominator दो gives "एक  और एक बटा दो".
        out += std::string(*integer) + "  और ";
    }
    return out + std::string(*numerator) + " बटा " + std::string(*denominator);
}

// Accepts two layouts: currency, amount, then optional fraction, minor unit and per_unit; or
// amount, optional fraction, currency, optional minor unit, then either order markers or per_unit.
// The layout that matched also limits which wordings are possible further down.
std::optional<std::string> money(const tag::FieldList & fields) {
    Cursor c(fields);
    const std::optional<std::string_view> prefix = sign(c, false);
    if (!prefix) {
        return std::nullopt;
    }
    std::optional<std::string_view> major;
    std::optional<std::string_view> integer;
    std::optional<std::string_view> fractional;
    std::optional<std::string_view> minor;
    std::optional<std::string_view> per_unit;
    const bool currency_first = c.next_is("currency_maj");
    if (currency_first) {
        // A bad currency value leaves the cursor on this field, so the next need fails as well and
        // the function returns before `major` is dereferenced.
        major = need(c, "currency_maj");
        integer = need(c, "integer_part");
        if (!integer || !maybe(c, "fractional_part", fractional) || !maybe(c, "currency_min", minor) ||
            !maybe(c, "per_unit", per_unit) || !c.at_end()) {
            return std::nullopt;
        }
    } else {
        integer = need(c, "integer_part");
        if (!integer || !maybe(c, "fractional_part", fractional)) {
            return std::nullopt;
        }
        major = need(c, "currency_maj");
        if (!major || !maybe(c, "currency_min", minor)) {
            return std::nullopt;
        }
        if (c.next_is("preserve_order")) {
            // The body is empty because preserve_order moves the cursor itself; the loop ends at
            // the first field that is not a true marker.
            while (c.preserve_order()) {
            }
        } else if (!maybe(c, "per_unit", per_unit)) {
            return std::nullopt;
        }
        if (!c.at_end()) {
            return std::nullopt;
        }
    }
    const std::string s(*prefix);
    const std::string i(*integer);
    const std::string m(*major);
    static const TextMap MINORS = map_of("hi-major-minor.tsv");
    // An amount with a fraction is worded just for currencies in this table; whole amounts skip
    // the test.
    const bool listed = MINORS.count(*major) > 0;
    std::string out;
    // A whole amount needs the amount-first layout and no minor unit.
    if (!fractional) {
        if (currency_first || minor) {
            return std::nullopt;
        }
        out = s + i + " " + m;
    } else if (!listed) {
        return std::nullopt;
    } else if (minor) {
        // A zero amount drops the major currency: शून्य, पचास and पैसे give "पचास पैसे", while
        // पाँच with रुपए gives "पाँच रुपए पचास पैसे".
        out = *integer == "शून्य" ? s + std::string(*fractional) + " " + std::string(*minor)
                                  : s + i + " " + m + " " + std::string(*fractional) + " " + std::string(*minor);
    } else {
        // Without a minor unit the fraction is read as a decimal, which needs the currency-first
        // layout: रुपए, पाँच, दो gives "पाँच दशमलव दो रुपए".
        if (!currency_first) {
            return std::nullopt;
        }
        out = s + i + " दशमलव " + std::string(*fractional) + " " + m;
    }
    if (per_unit) {
        out += " ";
        out += *per_unit;
    }
    return out;
}

std::optional<std::string> measure(const tag::FieldList & fields) {
    Cursor c(fields);
    if (c.next_is("units")) {
        const std::optional<std::string_view> units = need(c, "units");
        // Units standing ahead of the number are accepted just for addresses. The unit is not
        // spoken there, and the cardinal's words are the whole result.
        if (!units || *units != "address") {
            return std::nullopt;
        }
        const tag::FieldList * number = c.dict("cardinal");
        if (number == nullptr) {
            return std::nullopt;
        }
        while (c.preserve_order()) {
        }
        if (!c.at_end()) {
            return std::nullopt;
        }
        return cardinal(*number);
    }
    std::optional<std::string> words;
    // Stays empty unless the number has a sign said after it. The view points at a literal in
    // SIGNS, so it does not depend on the strings built here.
    std::string_view after;
    if (const tag::FieldList * d = c.dict("decimal")) {
        words = decimal(*d);
        // These are the same words that decimal has just put at the end of its text, so their byte
        // length is what must come off before the unit is added. The cardinal branch works alike.
        after = sign_after(*d);
    } else if (const tag::FieldList * n = c.dict("cardinal")) {
        words = cardinal(*n);
        after = sign_after(*n);
    }
    // Covers both a list without a number and a number that its own verbalizer refused.
    if (!words) {
        return std::nullopt;
    }
    const std::optional<std::string_view> units = need(c, "units");
    if (!units || *units == "address" || !c.at_end()) {
        return std::nullopt;
    }
    // A sign said after the number goes after its unit: "< 10 kg" is दस किलोग्राम से कम.
    words->resize(words->size() - after.size());
    return *words + " " + std::string(*units) + std::string(after);
}

std::optional<std::string> date(const tag::FieldList & fields) {
    size_t last = fields.size();
    // Takes trailing order marks out of the count: preserve_order set to true, and field_order
    // with a one-character value. They add no words. For day, month, preserve_order `last` goes
    // from 3 to 2.
    while (last > 0) {
        const tag::Field & f = fields[last - 1];
        const std::optional<std::string_view> v = common::str_value(f.value);
        const bool order_mark = f.key == "preserve_order" && f.value.kind == tag::Value::Kind::True;
        const bool field_order = f.key == "field_order" && v && text::decode_utf8(*v).size() == 1;
        if (!order_mark && !field_order) {
            break;
        }
        --last;
    }
    // A layout matches by length and exact names, so at most one fits and the order of the rows
    // does not matter. With no fields left none of them fits.
    static const std::vector<std::vector<std::string_view>> LAYOUTS = {
        {"era"},          {"month", "day"},          {"day", "month"},          {"month", "year"},
        {"month", "day", "year"}, {"year", "month", "day"}, {"day", "month", "year"},
    };
    for (const auto & layout : LAYOUTS) {
        if (layout.size() != last) {
            continue;
        }
        // Fresh for each layout, so text gathered before a mismatch is dropped.
        std::string out;
        bool ok = true;
        for (size_t i = 0; i < last && ok; ++i) {
            const tag::Field & f = fields[i];
            // An empty value passes as empty text; a value that str_value cannot give fails the
            // layout.
            const std::optional<std::string_view> v =
                f.value.kind == tag::Value::Kind::None ? std::string_view() : common::str_value(f.value);
            ok = f.key == layout[i] && v.has_value();
            if (ok) {
                if (i > 0) {
                    out.push_back(' ');
                }
                out += *v;
            }
        }
        if (ok) {
            return out;
        }
    }
    return std::nullopt;
}

std::optional<std::string> time(const tag::FieldList & fields) {
    Cursor c(fields);
    if (c.next_is("morphosyntactic_features")) {
        const std::optional<std::string_view> words = need(c, "morphosyntactic_features");
        if (!words || !c.at_end()) {
            return std::nullopt;
        }
        return std::string(*words);
    }
    const std::optional<std::string_view> hours = need(c, "hours");
    std::optional<std::string_view> minutes;
    std::optional<std::string_view> seconds;
    // Seconds without minutes are refused, since the wordings below have no place for them.
    if (!hours || !maybe(c, "minutes", minutes) || !maybe(c, "seconds", seconds) || !c.at_end() ||
        (seconds && !minutes)) {
        return std::nullopt;
    }
    // Midnight's hour 00 is said as twelve.
    const std::string_view hour = *hours == "शून्य" ? "बारह" : *hours;
    // A bare hour takes बजे and an hour with minutes बजकर: पाँच gives "पाँच बजे", and with दस as
    // minutes "पाँच बजकर दस मिनट".
    if (!minutes) {
        return std::string(hour) + " बजे";
    }
    std::string out = std::string(hour) + " बजकर " + std::string(*minutes) + " मिनट";
    if (seconds) {
        out += " " + std::string(*seconds) + " सेकंड";
    }
    return out;
}

std::optional<std::string> roman(const tag::FieldList & fields) {
    Cursor c(fields);
    // One order marker may lead the list and one may close it. Both are optional, so the result is
    // ignored.
    c.preserve_order();
    std::string out;
    static const TextMap NUMERALS = map_of("hi-roman.tsv");
    const auto numeral = [](std::string_view integer) { return find(NUMERALS, integer); };
    if (c.next_is("key_cardinal")) {
        const std::optional<std::string_view> key = need(c, "key_cardinal");
        const std::optional<std::string_view> integer = key ? need(c, "integer") : std::nullopt;
        // The numeral must be listed even when default_ordinal then supplies the word that is
        // said.
        const std::optional<std::string_view> words = integer ? numeral(*integer) : std::nullopt;
        std::optional<std::string_view> ordinal_word;
        if (!words || !maybe(c, "default_ordinal", ordinal_word)) {
            return std::nullopt;
        }
        out = std::string(*key) + " " + std::string(ordinal_word ? *ordinal_word : *words);
    } else {
        const std::optional<std::string_view> integer = need(c, "integer");
        if (!integer) {
            return std::nullopt;
        }
        std::optional<std::string_view> ordinal_word;
        std::optional<std::string_view> key;
        if (!maybe(c, "default_ordinal", ordinal_word) || !maybe(c, "key_cardinal", key)) {
            return std::nullopt;
        }
        // With an ordinal word the numeral is not looked up and the key is optional. Without one,
        // both a key and a listed numeral are required, so a numeral standing alone is refused.
        if (ordinal_word) {
            out = std::string(*ordinal_word);
            if (key) {
                out += " " + std::string(*key);
            }
        } else {
            const std::optional<std::string_view> words = key ? numeral(*integer) : std::nullopt;
            if (!words) {
                return std::nullopt;
            }
            out = std::string(*words) + " " + std::string(*key);
        }
    }
    c.preserve_order();
    if (!c.at_end()) {
        return std::nullopt;
    }
    return out;
}

std::optional<std::string> telephone(const tag::FieldList & fields) {
    Cursor c(fields);
    std::optional<std::string_view> country;
    if (!maybe(c, "country_code", country)) {
        return std::nullopt;
    }
    std::optional<std::string_view> number = need(c, "number_part");
    std::optional<std::string_view> extension;
    if (!number || !maybe(c, "extension", extension) || !c.at_end()) {
        return std::nullopt;
    }
    std::string out;
    if (country) {
        out = std::string(*country) + " ";
    }
    std::string_view n = *number;
    // One closing blank is cut, because the extension is joined with a blank of its own: "नौ आठ "
    // and दो give "नौ आठ दो".
    if (!n.empty() && n.back() == ' ') {
        n.remove_suffix(1);
    }
    out += n;
    if (extension) {
        out += " " + std::string(*extension);
    }
    return out;
}

std::optional<std::string> ordinal(const tag::FieldList & fields) {
    Cursor c(fields);
    const std::optional<std::string_view> integer = need(c, "integer");
    if (!integer || !c.at_end()) {
        return std::nullopt;
    }
    // The value is passed on unchanged; the work here is checking that it is the sole field.
    return std::string(*integer);
}

std::optional<std::string> electronic_content(std::string_view value, bool spell) {
    static const TextMap LETTERS = map_of("hi-letters.tsv");
    static const TextMap SUBSCRIPTS = map_of("hi-subscript-digits.tsv");
    static const TextMap SYMBOLS = map_of("hi-symbol-words.tsv");
    // Decoded first, so a symbol of several bytes is looked up as one character. An empty value
    // ends as empty text, not as a refusal.
    const std::u32string chars = text::decode_utf8(value);
    std::string out;
    for (size_t i = 0; i < chars.size();) {
        const char32_t ch = chars[i];
        if (common::is_ascii_letter(ch)) {
            if (spell) {
                // Bit 0x20 turns an ASCII capital into its small letter, 'A' 0x41 into 'a' 0x61.
                // The lookup is dereferenced without a test, so the letters table has to cover a
                // to z.
                const char lower = static_cast<char>(ch | 0x20);
                out += *find(LETTERS, std::string_view(&lower, 1));
                ++i;
            } else {
                // Copies the run with its case kept. The inner loop moves `i`, so the blank added
                // below follows the run and not the single letter: "ab.c" starts with "ab ".
                while (i < chars.size() && common::is_ascii_letter(chars[i])) {
                    out.push_back(static_cast<char>(chars[i++]));
                }
            }
        } else if (const std::optional<std::string_view> d = numbers::digit(ch)) {
            out += *d;
            ++i;
        } else {
            std::string key;
            text::append_utf8(key, ch);
            // Subscript digits win over symbols. A symbol is tried as it stands and then with a
            // backslash in front; if all three lookups fail, the whole value is refused.
            std::optional<std::string_view> words = find(SUBSCRIPTS, key);
            if (!words) {
                words = find(SYMBOLS, key);
            }
            if (!words) {
                words = find(SYMBOLS, "\\" + key);
            }
            if (!words) {
                return std::nullopt;
            }
            out += *words;
            ++i;
        }
        out.push_back(' ');
    }
    return out;
}

std::optional<std::string> electronic(const tag::FieldList & fields) {
    static const TextMap PROTOCOLS = map_of("hi-protocols.tsv");
    Cursor c(fields);
    std::string out;
    // Works on the cursor and `out` by reference: it takes the next field as the domain and
    // appends its words to what `out` holds. On false `out` is unchanged.
    const auto domain_after = [&]() -> bool {
        const std::optional<std::string_view> domain = need(c, "domain");
        const std::optional<std::string> words = domain ? electronic_content(*domain, false) : std::nullopt;
        if (!words) {
            return false;
        }
        out += *words;
        return true;
    };
    if (c.next_is("protocol")) {
        const std::optional<std::string_view> protocol = need(c, "protocol");
        const std::optional<std::string_view> words = protocol ? find(PROTOCOLS, *protocol) : std::nullopt;
        if (!words) {
            return std::nullopt;
        }
        out = std::string(*words) + " ";
        if (!domain_after()) {
            return std::nullopt;
        }
    } else if (c.next_is("username")) {
        const std::optional<std::string_view> user = need(c, "username");
        const std::optional<std::string> words = user ? electronic_content(*user, false) : std::nullopt;
        if (!words) {
            return std::nullopt;
        }
        // The words of a non-empty user name already end with a blank, so none is added before एट.
        out = *words + "एट ";
        if (!domain_after()) {
            return std::nullopt;
        }
    } else if (c.next_is("domain")) {
        if (!domain_after()) {
            return std::nullopt;
        }
    } else {
        // What remains is a path, whose letter runs stay whole, or a fragment_id, which is spelled
        // letter by letter. A list that starts with neither fails in the second need.
        const bool is_path = c.next_is("path");
        const std::optional<std::string_view> value = is_path ? need(c, "path") : need(c, "fragment_id");
        const std::optional<std::string> words = value ? electronic_content(*value, !is_path) : std::nullopt;
        if (!words) {
            return std::nullopt;
        }
        out = *words;
    }
    if (!c.at_end()) {
        return std::nullopt;
    }
    return out;
}

}  // namespace talvex_textnorm::lang::hi::verbalize
