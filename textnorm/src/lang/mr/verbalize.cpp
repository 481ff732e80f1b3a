/*
 * Joins the words held in tagged fields into spoken Marathi, or returns none when the fields do
 * not have the expected shape. `token` picks the routine by the key of its single field, and the
 * nested field list goes to that routine. The routines here read through a `Fields` object whose
 * calls follow the order of the fields, so reordering the calls changes which inputs are accepted.
 * They finish in `done`, which refuses a list with fields left over. A none from a nested call is
 * passed up, so a reading is produced whole or not at all.
 */
#include "verbalize.h"

#include "../bn/verbalize.h"
#include "../common.h"
#include "../gu/verbalize.h"
#include "electronic.h"
#include "roman.h"

namespace talvex_textnorm::lang::mr::verbalize {

namespace {

using common::Fields;
using Words = std::optional<std::string>;
using Text = std::optional<std::string_view>;

// The sign prefix: empty without a `negative` field or for a root or comparison a number
// takes after it (`roots`), none for an unreadable one.
Words sign(Fields & f, bool roots = false) {
    // A value of "true" becomes उणे; another non-empty value that is no root or comparison is
    // spoken as it stands, followed by a blank. Callers that leave `roots` false, such as
    // `fraction` and `money`, refuse roots and comparisons because they would have nowhere to say
    // them.
    const Fields::Optional negative = f.opt("negative");
    if (negative.error) {
        return std::nullopt;
    }
    if (!negative.value) {
        return std::string();
    }
    if (negative.value->empty()) {
        return std::nullopt;
    }
    if (*negative.value == "square_root" || *negative.value == "cube_root" || *negative.value == "less_than" ||
        *negative.value == "more_than") {
        return roots ? std::optional<std::string>(std::string()) : std::nullopt;
    }
    return *negative.value == "true" ? std::string("उणे ") : std::string(*negative.value) + " ";
}

// The words of a root or comparison said after its number ("√16" is सोळाचे वर्गमूळ, "< 0.5"
// शून्य दशांश पाचपेक्षा कमी), or none.
std::string_view said_after(const tag::FieldList & fields) {
    // Scans the list itself rather than the `Fields` object, so it still finds `negative` after
    // `sign` has taken it. The endings carry no leading blank because they attach to the last word
    // of the number.
    for (const tag::Field & field : fields) {
        const std::optional<std::string_view> value =
            field.key == "negative" ? common::str_value(field.value) : std::nullopt;
        if (value == "square_root") {
            return "चे वर्गमूळ";
        }
        if (value == "cube_root") {
            return "चे घनमूळ";
        }
        if (value == "less_than") {
            return "पेक्षा कमी";
        }
        if (value == "more_than") {
            return "पेक्षा जास्त";
        }
    }
    return {};
}

// An optional field that is absent, or a string; false for any other value.
bool optional_field(Fields & f, std::string_view name, Text & value) {
    // The return value tells whether the field was acceptable, not whether it was there: an absent
    // field gives true and leaves `value` empty.
    const Fields::Optional o = f.opt(name);
    value = o.value;
    return !o.error;
}

// A leftover field makes the whole reading fail, so a field that is unknown or out of order is not
// silently lost.
Words done(Fields & f, std::string words) {
    if (!f.at_end()) {
        return std::nullopt;
    }
    return words;
}

std::string str(std::string_view s) {
    return std::string(s);
}

// Where a time stands: alone, or at the start or the end of a range.
enum class ClockPlace { ALONE, FROM, UNTIL };

// Builds period, hours, minutes, seconds and zone in that order. Hours सात and minutes पाच give
// "सात वाजून पाच मिनिटे", or "सात वाजून पाच मिनिटांनी" when the mark वाजता is present.
Words clock_fields(Fields & f, ClockPlace place = ClockPlace::ALONE) {
    Text period;
    Text minutes;
    Text seconds;
    Text zone;
    Text clock_word;
    if (!optional_field(f, "period", period)) {
        return std::nullopt;
    }
    const Text hours = f.take("hours");
    // The `||` chain runs left to right and stops at the first failure, so it also fixes the order
    // in which the fields are taken. Seconds without minutes are refused, as the minutes carry the
    // connecting वाजून.
    if (!hours || !optional_field(f, "minutes", minutes) || !optional_field(f, "seconds", seconds) ||
        !optional_field(f, "zone", zone) || !optional_field(f, "morphosyntactic_features", clock_word) ||
        (seconds && !minutes)) {
        return std::nullopt;
    }
    // After वाजता ("at") the last unit takes its form: सात वाजून पाच मिनिटांनी.
    const bool at = clock_word == "वाजता";
    std::string out = period ? str(*period) + " " : std::string();
    out += *hours;
    if (minutes) {
        // Only the final unit takes the "at" form: with seconds following, the minutes stay मिनिटे
        // and the seconds become सेकंदांनी. एक needs the singular of the unit in both forms.
        const bool last = at && !seconds;
        out += *minutes == "एक" ? std::string(last ? " वाजून एक मिनिटाने" : " वाजून एक मिनिट")
                                : " वाजून " + str(*minutes) + (last ? " मिनिटांनी" : " मिनिटे");
    } else if (place == ClockPlace::UNTIL) {
        // A range of whole hours says the word once, at its end: नऊ ते सतरा वाजेपर्यंत.
        out += " वाजेपर्यंत";
    } else if (place == ClockPlace::ALONE) {
        out += " वाजता";
    }
    if (seconds) {
        out += " " + str(*seconds) + (at ? " सेकंदांनी" : " सेकंद");
    }
    if (zone) {
        out += " " + str(*zone);
    }
    return done(f, out);
}

// Handles a single time and a range with one function. A range calls it again for its two sides,
// with FROM keeping a whole starting hour bare and UNTIL adding वाजेपर्यंत to a whole final hour.
// If either side fails, the range fails.
Words clock_at(const tag::FieldList & fields, ClockPlace place) {
    if (!fields.empty() && fields[0].key == "start") {
        Fields f(fields);
        const tag::FieldList * start = f.dict("start");
        const tag::FieldList * end = start ? f.dict("end") : nullptr;
        // Here the order flag is required, unlike in `measure` and `roman_v`, which ignore whether
        // it was found.
        if (!end || !f.preserve_order() || !f.at_end()) {
            return std::nullopt;
        }
        const Words a = clock_at(*start, ClockPlace::FROM);
        const Words b = a ? clock_at(*end, ClockPlace::UNTIL) : std::nullopt;
        if (!b) {
            return std::nullopt;
        }
        return *a + " ते " + *b;
    }
    Fields f(fields);
    return clock_fields(f, place);
}

}  // namespace

// The sign goes before the number and a root or comparison after it, and one of the two is empty:
// for "√16" `sign` gives an empty string and `said_after` gives चे वर्गमूळ.
Words cardinal(const tag::FieldList & fields) {
    Fields f(fields);
    const Words s = sign(f, true);
    if (!s) {
        return std::nullopt;
    }
    const Text integer = f.take("integer");
    if (!integer) {
        return std::nullopt;
    }
    return done(f, *s + str(*integer) + str(said_after(fields)));
}

Words decimal(const tag::FieldList & fields) {
    Fields f(fields);
    const Words s = sign(f, true);
    if (!s) {
        return std::nullopt;
    }
    const Text integer = f.take("integer_part");
    Text fractional;
    Text quantity;
    // An integer part alone is refused: the class needs a fractional part, a quantity word or
    // both. Integer पाच with quantity लाख gives "पाच लाख", with no दशांश.
    if (!integer || integer->empty() || !optional_field(f, "fractional_part", fractional) ||
        !optional_field(f, "quantity", quantity) || (!fractional && !quantity) || (fractional && fractional->empty())) {
        return std::nullopt;
    }
    std::string out = *s + str(*integer);
    if (fractional) {
        out += " दशांश " + str(*fractional);
    }
    if (quantity) {
        out += " " + str(*quantity);
    }
    return done(f, out + str(said_after(fields)));
}

Words fraction(const tag::FieldList & fields) {
    Fields f(fields);
    const Words s = sign(f);
    if (!s) {
        return std::nullopt;
    }
    // A fraction with a ready word of its own carries it in this field. It then stands for the
    // whole fraction, and a numerator or denominator after it makes `done` fail.
    if (const Text word = f.take("morphosyntactic_features")) {
        if (word->empty()) {
            return std::nullopt;
        }
        return done(f, *s + str(*word));
    }
    Text whole;
    if (!optional_field(f, "integer_part", whole)) {
        return std::nullopt;
    }
    const Text numerator = f.take("numerator");
    const Text denominator = numerator ? f.take("denominator") : std::nullopt;
    if (!denominator) {
        return std::nullopt;
    }
    std::string out = *s;
    // With a whole part दोन, numerator एक and denominator चार the result is "दोन पूर्णांक एक बटे
    // चार".
    if (whole) {
        out += str(*whole) + " पूर्णांक ";
    }
    return done(f, out + str(*numerator) + " बटे " + str(*denominator));
}

Words clock(const tag::FieldList & fields) {
    return clock_at(fields, ClockPlace::ALONE);
}

// Accepts two field orders. With the currency first, a fractional part and a minor unit may follow
// the integer; with the integer first, the currency must come right after it. Both orders say the
// number before the currency.
Words money(const tag::FieldList & fields) {
    Fields f(fields);
    const Words s = sign(f);
    if (!s) {
        return std::nullopt;
    }
    std::string body;
    if (const Text major = f.take("currency_maj")) {
        const Text integer = f.take("integer_part");
        Text fractional;
        Text minor;
        // A minor unit without a fractional part has no number to go with, so it is refused.
        if (!integer || !optional_field(f, "fractional_part", fractional) || !optional_field(f, "currency_min", minor) ||
            (minor && !fractional)) {
            return std::nullopt;
        }
        if (!fractional) {
            body = str(*integer) + " " + str(*major);
        } else if (!minor) {
            // Without a minor unit the fraction is read as a decimal before the currency. With
            // one, the two amounts are said separately, and a major amount of शून्य is dropped, so
            // zero rupees and fifty paise is read as the paise alone.
            body = str(*integer) + " दशांश " + str(*fractional) + " " + str(*major);
        } else if (*integer == "शून्य") {
            body = str(*fractional) + " " + str(*minor);
        } else {
            body = str(*integer) + " " + str(*major) + " " + str(*fractional) + " " + str(*minor);
        }
    } else {
        const Text integer = f.take("integer_part");
        const Text major2 = integer ? f.take("currency_maj") : std::nullopt;
        if (!major2) {
            return std::nullopt;
        }
        body = str(*integer) + " " + str(*major2);
    }
    Text features;
    if (!optional_field(f, "morphosyntactic_features", features)) {
        return std::nullopt;
    }
    if (features) {
        body += " " + str(*features);
    }
    return done(f, *s + body);
}

Words measure(const tag::FieldList & fields) {
    if (fields.empty()) {
        return std::nullopt;
    }
    Fields f(fields);
    // In an address the marker comes first and is not spoken; the result is the cardinal's words
    // alone. `fields[0]` relies on the empty check above.
    if (fields[0].key == "units") {
        const Text units = f.take("units");
        if (!units || *units != "address") {
            return std::nullopt;
        }
        const tag::FieldList * number = f.dict("cardinal");
        if (!number) {
            return std::nullopt;
        }
        const Words words = cardinal(*number);
        // The flag may be present or not; the call moves past it so that `done` does not count it
        // as left over.
        f.preserve_order();
        if (!words) {
            return std::nullopt;
        }
        return done(f, *words);
    }
    Words number;
    if (const tag::FieldList * c = f.dict("cardinal")) {
        number = cardinal(*c);
    } else if (const tag::FieldList * d = f.dict("decimal")) {
        number = decimal(*d);
    }
    const Text units = number ? f.take("units") : std::nullopt;
    // After a number "address" is refused, so the marker cannot be spoken as if it were a unit.
    if (!units || *units == "address") {
        return std::nullopt;
    }
    return done(f, *number + " " + str(*units));
}

Words telephone(const tag::FieldList & fields) {
    Fields f(fields);
    Text country;
    Text extension;
    if (!optional_field(f, "country_code", country)) {
        return std::nullopt;
    }
    const Text number = f.take("number_part");
    if (!number || !optional_field(f, "extension", extension)) {
        return std::nullopt;
    }
    std::string_view body = *number;
    // One trailing blank is dropped from the number, so that joining the extension does not double
    // it and a number without extension does not end in a blank.
    if (!body.empty() && body.back() == ' ') {
        body.remove_suffix(1);
    }
    std::string out = country ? str(*country) + " " : std::string();
    out += body;
    if (extension) {
        out += " " + str(*extension);
    }
    return done(f, out);
}

// The key phrase may stand before the number or after it, and the words keep that order. The order
// flag is accepted at the start or at the end of the list, which is why it is tried twice.
Words roman_v(const tag::FieldList & fields) {
    Fields f(fields);
    f.preserve_order();
    std::string out;
    if (const Text key = f.take("key_cardinal")) {
        const Text integer = f.take("integer");
        // In this branch the numeral must be readable even if an ordinal is given and replaces it.
        // In the branch below, a given ordinal is used without reading the numeral.
        const Text words = integer ? roman::spoken(*integer) : std::nullopt;
        Text ordinal;
        if (!words || !optional_field(f, "default_ordinal", ordinal)) {
            return std::nullopt;
        }
        out = str(*key) + " " + str(ordinal ? *ordinal : *words);
    } else {
        const Text integer = f.take("integer");
        if (!integer) {
            return std::nullopt;
        }
        const Text ordinal = f.take("default_ordinal");
        const Text words = ordinal ? ordinal : roman::spoken(*integer);
        if (!words) {
            return std::nullopt;
        }
        out = str(*words);
        Text phrase;
        if (!optional_field(f, "key_cardinal", phrase)) {
            return std::nullopt;
        }
        if (phrase) {
            out += " " + str(*phrase);
        }
    }
    f.preserve_order();
    return done(f, out);
}

// Expects exactly one field, whose key names the class. A class not listed here, or one whose
// value is no field list, gives none.
Words token(const tag::FieldList & fields) {
    if (fields.size() != 1) {
        return std::nullopt;
    }
    const tag::Field & field = fields[0];
    if (field.key == "name") {
        const Text value = common::str_value(field.value);
        // A plain blank inside a name is refused; names of several words arrive with U+00A0
        // between them, as `name_tag` in whitelist.cpp writes them.
        if (!value || value->empty() || value->find(' ') != std::string_view::npos) {
            return std::nullopt;
        }
        return bn::verbalize::copy_string(*value);
    }
    if (field.value.kind != tag::Value::Kind::Dict) {
        return std::nullopt;
    }
    const tag::FieldList & inner = field.value.dict;
    const std::string_view cls = field.key;
    if (cls == "date") {
        return gu::verbalize::date(inner);
    }
    if (cls == "time") {
        return clock(inner);
    }
    if (cls == "money") {
        return money(inner);
    }
    if (cls == "decimal") {
        return decimal(inner);
    }
    if (cls == "measure") {
        return measure(inner);
    }
    if (cls == "cardinal") {
        return cardinal(inner);
    }
    if (cls == "fraction") {
        return fraction(inner);
    }
    if (cls == "telephone") {
        return telephone(inner);
    }
    if (cls == "electronic") {
        return electronic::verbalize(inner);
    }
    if (cls == "roman") {
        return roman_v(inner);
    }
    if (cls == "ordinal") {
        // Ordinals arrive as finished words, so they are returned unchanged, provided that
        // `integer` is not empty and is the sole field.
        Fields f(inner);
        const Text integer = f.take("integer");
        if (!integer || integer->empty()) {
            return std::nullopt;
        }
        return done(f, str(*integer));
    }
    return std::nullopt;
}

}  // namespace talvex_textnorm::lang::mr::verbalize
