/*
 * Turns parsed tag fields into spoken Indonesian. split joins the words of a token sequence,
 * taking common one-field tokens from direct_shape and searching the field orders of the rest
 * through permute::first_ordering. token checks a single token and hands its dictionary to body,
 * which picks a reader by class; numerical serves the number classes and also the number inside a
 * measure. The readers consume their fields in sequence through a Fields cursor, so a missing,
 * misplaced or leftover field gives no words instead of a partial reading.
 */
#include "verbalize.h"

#include "../../permute.h"
#include "../../text.h"
#include "../common.h"
#include "number.h"
#include "mod.h"
#include "tables.h"

#include <utility>

namespace talvex_textnorm::lang::id::verbalize {

namespace {

using common::Fields;

// Loaded on the first call and kept for the life of the program, so pointers to its rows stay
// valid. The rows keep the table's order, and read_electronic takes the first whose key equals the
// character.
const std::vector<std::pair<std::string, std::string>> & CHARACTERS() {
    static const std::vector<std::pair<std::string, std::string>> ROWS = [] {
        std::vector<std::pair<std::string, std::string>> rows;
        for_each_row("id-electronic-marks.tsv", [&](std::string_view k, std::string_view v) { rows.emplace_back(k, v); });
        return rows;
    }();
    return ROWS;
}

// Table order matters here, because read_electronic takes the first ending that fits. With both
// ".co" and ".co.id" listed, the earlier row would decide "toko.co.id", as a '.' may follow an
// ending.
const std::vector<std::pair<std::string, std::string>> & ENDINGS() {
    static const std::vector<std::pair<std::string, std::string>> ROWS = [] {
        std::vector<std::pair<std::string, std::string>> rows;
        for_each_row("id-domains.tsv", [&](std::string_view k, std::string_view v) { rows.emplace_back(k, v); });
        return rows;
    }();
    return ROWS;
}

// Appends `separator` and the value when there is one.
void add(std::string & out, const std::optional<std::string_view> & value, std::string_view separator) {
    if (value) {
        out += separator;
        out += *value;
    }
}

// A dictionary passes only if every value in it does, at any depth. One without fields passes, and
// so do flags, which have no text to be empty.
bool nonempty(const tag::Value & value) {
    switch (value.kind) {
    case tag::Value::Kind::String:
        return !value.text.empty();
    case tag::Value::Kind::Dict:
        for (const tag::Field & f : value.dict) {
            if (!nonempty(f.value)) {
                return false;
            }
        }
        return true;
    default:
        return true;
    }
}

// Has a result on every path, which numerical relies on when it dereferences it. One over a listed
// denominator is a single word, "setengah" for one half; "satu" over "lima" isn't listed and falls
// through to "satu per lima".
std::optional<std::string> fraction_words(std::string_view n, std::string_view d) {
    static const std::pair<std::string_view, std::string_view> UNIT_FRACTIONS[] = {
        {"dua", "setengah"},         {"tiga", "sepertiga"},       {"empat", "seperempat"},
        {"sepuluh", "sepersepuluh"}, {"seratus", "seperseratus"}, {"seribu", "seperseribu"},
    };
    if (n == "satu") {
        for (const auto & [denominator, word] : UNIT_FRACTIONS) {
            if (d == denominator) {
                return std::string(word);
            }
        }
    }
    // A decimal on top is a rating, read per: "3,75/4" tiga koma tujuh lima per empat.
    const bool decimal = n.find(" koma ") != std::string_view::npos || n.find(" titik ") != std::string_view::npos;
    // Thirds and quarters have a joined form: "dua" over "tiga" gives "dua pertiga", "tiga" over
    // "empat" gives "tiga perempat".
    if (d == "tiga" && !decimal) {
        return std::string(n) + " pertiga";
    }
    if (d == "empat" && !decimal) {
        return std::string(n) + " perempat";
    }
    return std::string(n) + " per " + std::string(d);
}

// The field order chooses the reading. With the currency right after the integer, a fraction needs
// its own minor unit: "lima dolar lima puluh sen". With the currency later, the fraction is a
// decimal and a quantity may follow: "dua koma lima juta rupiah". Without an integer only a
// fraction with its minor unit is accepted.
std::optional<std::string> money(Fields & f) {
    std::string out;
    const Fields::Optional negative = f.opt("negative");
    // The optional fields in these readers have three outcomes: an error ends the reading, an
    // absent value is passed over, and a present one is added.
    if (negative.error) {
        return std::nullopt;
    }
    add(out, negative.value, "");
    if (negative.value) {
        out += ' ';
    }
    const Fields::Optional integer = f.opt("integer_part");
    if (integer.error) {
        return std::nullopt;
    }
    if (integer.value) {
        out += *integer.value;
        const Fields::Optional major = f.opt("currency_maj");
        if (major.error) {
            return std::nullopt;
        }
        if (major.value) {
            add(out, major.value, " ");
            const Fields::Optional fraction = f.opt("fractional_part");
            if (fraction.error) {
                return std::nullopt;
            }
            if (fraction.value) {
                add(out, fraction.value, " ");
                // Once a fraction follows the major currency the minor unit is required, since the
                // two numbers would otherwise run together without a unit.
                const std::optional<std::string_view> minor = f.take("currency_min");
                if (!minor) {
                    return std::nullopt;
                }
                add(out, minor, " ");
            }
        } else {
            const Fields::Optional fraction = f.opt("fractional_part");
            if (fraction.error) {
                return std::nullopt;
            }
            add(out, fraction.value, " koma ");
            const Fields::Optional quantity = f.opt("quantity");
            if (quantity.error) {
                return std::nullopt;
            }
            add(out, quantity.value, " ");
            // The currency wasn't next after the integer, so it must come here, after any fraction
            // and quantity.
            const std::optional<std::string_view> currency = f.take("currency_maj");
            if (!currency) {
                return std::nullopt;
            }
            add(out, currency, " ");
        }
    } else {
        const std::optional<std::string_view> fraction = f.take("fractional_part");
        // Looked for only if the fraction was there, so testing minor alone covers both fields.
        const std::optional<std::string_view> minor = fraction ? f.take("currency_min") : std::nullopt;
        if (!minor) {
            return std::nullopt;
        }
        out += *fraction;
        add(out, minor, " ");
    }
    // Comes last in each of the forms above and is added after a space as it stands.
    const Fields::Optional per = f.opt("morphosyntactic_features");
    if (per.error) {
        return std::nullopt;
    }
    add(out, per.value, " ");
    return out;
}

// Accepts day and month with an optional year, month and year, or a year alone. A month without
// day or year gives nothing.
std::optional<std::string> date(Fields & f) {
    const Fields::Optional day = f.opt("day");
    if (day.error) {
        return std::nullopt;
    }
    std::string out;
    if (day.value) {
        const std::optional<std::string_view> month = f.take("month");
        // A missing month is turned into an error here, so the single test below also guards the
        // dereference of month.
        const Fields::Optional year = month ? f.opt("year") : Fields::Optional{true, std::nullopt};
        if (year.error) {
            return std::nullopt;
        }
        out = std::string(*day.value) + " " + std::string(*month);
        add(out, year.value, " ");
        return out;
    }
    const Fields::Optional month = f.opt("month");
    if (month.error) {
        return std::nullopt;
    }
    const std::optional<std::string_view> year = f.take("year");
    if (!year) {
        return std::nullopt;
    }
    if (month.value) {
        return std::string(*month.value) + " " + std::string(*year);
    }
    return std::string(*year);
}

std::optional<std::string> time(Fields & f) {
    const Fields::Optional prefix = f.opt("prefix");
    // An error in the prefix is folded into missing hours, so one test handles both.
    const std::optional<std::string_view> hours = prefix.error ? std::nullopt : f.take("hours");
    if (!hours) {
        return std::nullopt;
    }
    // The prefix replaces the default "pukul" instead of joining it. direct_shape writes the same
    // default and the same "lewat ... menit" wording, so a change here has to be made there too.
    std::string out = std::string(prefix.value.value_or("pukul")) + " " + std::string(*hours);
    const Fields::Optional minutes = f.opt("minutes");
    if (minutes.error) {
        return std::nullopt;
    }
    if (minutes.value) {
        out += " lewat " + std::string(*minutes.value) + " menit";
    }
    const Fields::Optional seconds = f.opt("seconds");
    if (seconds.error) {
        return std::nullopt;
    }
    // Doesn't depend on the minutes: hours "tujuh" and seconds "lima" give "pukul tujuh lima
    // detik".
    if (seconds.value) {
        out += " " + std::string(*seconds.value) + " detik";
    }
    const Fields::Optional zone = f.opt("zone");
    if (zone.error) {
        return std::nullopt;
    }
    add(out, zone.value, " ");
    f.preserve_order();
    return out;
}

std::optional<std::string> telephone(Fields & f) {
    const Fields::Optional country = f.opt("country_code");
    if (country.error) {
        return std::nullopt;
    }
    std::string out;
    add(out, country.value, "");
    const std::optional<std::string_view> number = f.take("number_part");
    if (!number) {
        return std::nullopt;
    }
    // The separator depends on whether a country code was written, so a number alone gets no
    // leading space.
    add(out, number, out.empty() ? "" : " ");
    f.preserve_order();
    return out;
}

std::optional<std::string> electronic(Fields & f) {
    const Fields::Optional protocol = f.opt("protocol");
    // Carries a protocol error over into user, so the next test sees either one. That test also
    // refuses a protocol together with a user name, as an address has one or the other.
    const Fields::Optional user = protocol.error ? protocol : f.opt("username");
    if (user.error || (protocol.value && user.value)) {
        return std::nullopt;
    }
    const std::optional<std::string_view> domain = f.take("domain");
    if (!domain) {
        return std::nullopt;
    }
    std::string out;
    if (protocol.value) {
        // The flags differ by part: the protocol is spelled letter by letter, the user name keeps
        // its letter runs whole, and only the domain is matched against the endings table.
        out += read_electronic(*protocol.value, false, true) + " ";
    }
    if (user.value) {
        out += read_electronic(*user.value, false, false) + " et ";
    }
    out += read_electronic(*domain, true, false);
    f.preserve_order();
    return out;
}

std::optional<std::string> measure(Fields & f, const tag::FieldList & fields) {
    if (fields.empty()) {
        return std::nullopt;
    }
    // The first field names the kind of number, so the emptiness test above must come first.
    // Ordinals are shut out here because numerical would accept them.
    const std::string_view cls = fields[0].key;
    if (cls != "decimal" && cls != "cardinal" && cls != "fraction") {
        return std::nullopt;
    }
    const tag::FieldList * number = f.dict(cls);
    // Each step runs only if the one before gave a value, so the test of units covers the number
    // too and makes *words valid below.
    const std::optional<std::string> words = number ? numerical(cls, *number) : std::nullopt;
    const std::optional<std::string_view> units = words ? f.take("units") : std::nullopt;
    if (!units) {
        return std::nullopt;
    }
    f.preserve_order();
    return *words + " " + std::string(*units);
}

std::optional<std::string> body(std::string_view cls, const tag::FieldList & fields) {
    if (cls == "cardinal" || cls == "decimal" || cls == "fraction" || cls == "ordinal") {
        // numerical makes its own check for leftover fields, so these classes skip the one below.
        return numerical(cls, fields);
    }
    Fields f(fields);
    std::optional<std::string> out;
    if (cls == "measure") {
        out = measure(f, fields);
    } else if (cls == "date") {
        out = date(f);
    } else if (cls == "time") {
        out = time(f);
    } else if (cls == "money") {
        out = money(f);
    } else if (cls == "telephone") {
        out = telephone(f);
    } else if (cls == "electronic") {
        out = electronic(f);
    }
    // An unknown class leaves out unset. A known one still fails if its reader stopped before the
    // last field, which keeps unread data from being dropped silently.
    if (!out || !f.at_end()) {
        return std::nullopt;
    }
    return common::nbsp_as_space(*out);
}

}  // namespace

std::optional<std::string> numerical(std::string_view cls, const tag::FieldList & fields) {
    Fields f(fields);
    std::string out;
    if (cls == "ordinal") {
        const std::optional<std::string_view> integer = f.take("integer");
        if (!integer || !f.at_end()) {
            return std::nullopt;
        }
        // "satu" has its own ordinal; the others take the prefix without a space, so "dua" becomes
        // "kedua". This class returns before the sign is looked at, so an ordinal with a negative
        // field has no reading.
        return *integer == "satu" ? std::string("pertama") : "ke" + std::string(*integer);
    }
    const Fields::Optional negative = f.opt("negative");
    if (negative.error) {
        return std::nullopt;
    }
    if (negative.value) {
        // The flag value "true" is spoken as "negatif"; another value is taken as the word itself.
        out += *negative.value == "true" ? std::string_view("negatif") : *negative.value;
        out += ' ';
    }
    if (cls == "cardinal") {
        const std::optional<std::string_view> integer = f.take("integer");
        if (!integer) {
            return std::nullopt;
        }
        out += *integer;
    } else if (cls == "decimal") {
        const std::optional<std::string_view> integer = f.take("integer_part");
        if (!integer) {
            return std::nullopt;
        }
        out += *integer;
        const Fields::Optional fraction = f.opt("fractional_part");
        if (fraction.error) {
            return std::nullopt;
        }
        // The field name picks the spoken mark, "koma" for fractional_part and "titik" for
        // point_part. The second is looked for only when the first is absent, so a decimal can't
        // have both.
        if (fraction.value) {
            add(out, fraction.value, " koma ");
        } else {
            const Fields::Optional point = f.opt("point_part");
            if (point.error) {
                return std::nullopt;
            }
            add(out, point.value, " titik ");
        }
        const Fields::Optional quantity = f.opt("quantity");
        if (quantity.error) {
            return std::nullopt;
        }
        add(out, quantity.value, " ");
        f.preserve_order();
    } else if (cls == "fraction") {
        const Fields::Optional integer = f.opt("integer_part");
        if (integer.error) {
            return std::nullopt;
        }
        add(out, integer.value, "");
        // A sign has already left its trailing space, so only a whole number needs one: "dua"
        // before "setengah" gives "dua setengah", and "negatif " without a whole number isn't
        // spaced twice.
        if (!out.empty() && out.back() != ' ') {
            out += ' ';
        }
        const std::optional<std::string_view> n = f.take("numerator");
        const std::optional<std::string_view> d = n ? f.take("denominator") : std::nullopt;
        if (!d) {
            return std::nullopt;
        }
        out += *fraction_words(*n, *d);
        f.preserve_order();
    } else {
        return std::nullopt;
    }
    if (!f.at_end()) {
        return std::nullopt;
    }
    return out;
}

// Cuts the text into pieces and joins them with spaces. At each position the order is ending,
// table character, digit, other character, so a table row takes precedence over the digit words
// and over letter runs.
std::string read_electronic(std::string_view text, bool endings, bool letters) {
    std::vector<std::string> pieces;
    bool in_letters = false;
    size_t i = 0;
    while (i < text.size()) {
        if (endings) {
            bool matched = false;
            for (const auto & [ending, reading] : ENDINGS()) {
                if (text.substr(i, ending.size()) != ending) {
                    continue;
                }
                const size_t after = i + ending.size();
                // An ending counts only at the end of the text or before ':', '.' or '/', so
                // ".com" isn't found inside ".company".
                if (after == text.size() || text[after] == ':' || text[after] == '.' || text[after] == '/') {
                    pieces.push_back(reading);
                    i = after;
                    matched = true;
                    break;
                }
            }
            if (matched) {
                in_letters = false;
                continue;
            }
        }
        // next_char moves i past the character, so its start is saved to cut out all of its bytes.
        const size_t at = i;
        const char32_t c = text::next_char(text, i);
        const std::string_view ch = text.substr(at, i - at);
        const std::string * reading = nullptr;
        for (const auto & row : CHARACTERS()) {
            if (row.first == ch) {
                reading = &row.second;
                break;
            }
        }
        if (reading) {
            pieces.push_back(*reading);
            in_letters = false;
        } else if (common::is_ascii_digit(c)) {
            pieces.emplace_back(number::DIGIT_WORDS[c - '0']);
            in_letters = false;
        } else if (letters) {
            pieces.emplace_back(ch);
        } else {
            // Letters beyond ASCII join a run as well, so an accented letter doesn't split a word.
            const bool letter = common::is_ascii_letter(c) || (c >= 0xAA && common::is_alphabetic(c));
            // in_letters is set only after a letter was added, and the other kinds of piece clear
            // it, so pieces.back() exists and is a letter run.
            if (letter && in_letters) {
                pieces.back() += ch;
            } else {
                pieces.emplace_back(ch);
            }
            in_letters = letter;
        }
    }
    std::string out;
    for (const std::string & p : pieces) {
        if (!out.empty()) {
            out += ' ';
        }
        out += p;
    }
    return out;
}

std::optional<std::string> token(const tag::FieldList & fields) {
    // Tests all fields before the count, so one empty value anywhere in the token refuses it.
    for (const tag::Field & f : fields) {
        if (!nonempty(f.value)) {
            return std::nullopt;
        }
    }
    if (fields.size() != 1) {
        return std::nullopt;
    }
    const tag::Field & field = fields[0];
    // Comes before the dictionary test because a name has a plain value, which name_words handles
    // by itself.
    if (field.key == "name") {
        return common::name_words(field.value);
    }
    if (field.value.kind != tag::Value::Kind::Dict) {
        return std::nullopt;
    }
    const std::optional<std::string> words = body(field.key, field.value.dict);
    return words ? std::optional<std::string>(common::nbsp_as_space(*words)) : std::nullopt;
}

namespace {

using Shape = std::optional<std::optional<std::string>>;  // outer: a shape; inner: its words

// An empty text doesn't match, so such a token leaves the shapes that use this test.
bool text_field(const tag::Field & f, std::string_view name) {
    return f.key == name && f.value.kind == tag::Value::Kind::String && !f.value.text.empty();
}

// Matches the key and the bare true kind, so a string "true" under this key isn't a flag.
bool is_flag(const tag::Field & f) {
    return f.key == "preserve_order" && f.value.kind == tag::Value::Kind::True;
}

// No space is put between the parts here; callers write them into the literals, as in " lewat ".
std::string spoken(std::initializer_list<std::string_view> parts) {
    std::string out;
    for (const std::string_view p : parts) {
        push_spoken(out, p);
    }
    return out;
}

// The words of the commonest one-field tokens, read without the field-order search.
Shape direct_shape(const tag::Field & field) {
    // Matches exact field counts and positions, so a token with one more field, such as a time
    // with a zone, is left to the ordering search. An unset outer value means no shape matched; a
    // set outer value with an unset inner one means the token is known to have no words, and split
    // then stops without searching.
    const tag::FieldList & d = field.value.dict;
    if (field.key == "name") {
        if (field.value.kind != tag::Value::Kind::String || field.value.text.find(' ') != std::string_view::npos) {
            // A name with a space in it, or one that isn't a string, is settled as having no
            // words.
            return std::optional<std::string>();
        }
        return std::optional<std::string>(common::nbsp_as_space(field.value.text));
    }
    if (field.value.kind != tag::Value::Kind::Dict) {
        return std::nullopt;
    }
    if (field.key == "time" && d.size() == 2 && text_field(d[0], "hours") && is_flag(d[1])) {
        return std::optional<std::string>(spoken({"pukul ", d[0].value.text}));
    }
    if (field.key == "time" && d.size() == 3 && text_field(d[0], "hours") && text_field(d[1], "minutes") &&
        is_flag(d[2])) {
        return std::optional<std::string>(spoken({"pukul ", d[0].value.text, " lewat ", d[1].value.text, " menit"}));
    }
    if (field.key == "money" && d.size() == 2) {
        if (text_field(d[0], "integer_part") && text_field(d[1], "currency_maj")) {
            return std::optional<std::string>(spoken({d[0].value.text, " ", d[1].value.text}));
        }
        // Either field order gives the same words, number first, so "dolar" before "lima" still
        // reads "lima dolar".
        if (text_field(d[0], "currency_maj") && text_field(d[1], "integer_part")) {
            return std::optional<std::string>(spoken({d[1].value.text, " ", d[0].value.text}));
        }
    }
    // Only a bare integer qualifies. A measure with a sign or a decimal has other fields and goes
    // through the search.
    if (field.key == "measure" && d.size() == 3 && d[0].key == "cardinal" &&
        d[0].value.kind == tag::Value::Kind::Dict && d[0].value.dict.size() == 1 &&
        text_field(d[0].value.dict[0], "integer") && text_field(d[1], "units") && is_flag(d[2])) {
        return std::optional<std::string>(spoken({d[0].value.dict[0].value.text, " ", d[1].value.text}));
    }
    if (field.key == "cardinal" && d.size() == 1 && d[0].key == "integer") {
        // A cardinal with only an integer field is decided here for good: if str_value gives
        // nothing, no other order is tried.
        const std::optional<std::string_view> integer = common::str_value(d[0].value);
        return integer ? std::optional<std::string>(std::string(*integer)) : std::optional<std::string>();
    }
    return std::nullopt;
}

}  // namespace

// All or nothing: one token without words makes the whole result empty. An empty sequence gives an
// empty string, which still counts as a result.
std::optional<std::string> split(const pipeline::Grammar & grammar, const std::vector<tag::FieldList> & tokens) {
    std::string out;
    for (size_t i = 0; i < tokens.size(); ++i) {
        const tag::FieldList & t = tokens[i];
        // Each element must be a single "tokens" field holding a dictionary; its contents are the
        // fields that get verbalized.
        if (t.size() != 1 || t[0].key != "tokens" || t[0].value.kind != tag::Value::Kind::Dict) {
            return std::nullopt;
        }
        const tag::FieldList & fields = t[0].value.dict;
        // A token with several fields skips the direct shapes and goes straight to the search.
        Shape words = fields.size() == 1 ? direct_shape(fields[0]) : std::nullopt;
        if (!words) {
            words = permute::first_ordering(
                fields, [&grammar](const tag::FieldList & f) { return pipeline::verbalize_token(grammar, f); });
        }
        // Reads the inner value: the outer one is set by now, either by a direct shape or by the
        // search.
        if (!*words) {
            return std::nullopt;
        }
        if (i > 0) {
            out += ' ';
        }
        out += **words;
    }
    return out;
}

}  // namespace talvex_textnorm::lang::id::verbalize
