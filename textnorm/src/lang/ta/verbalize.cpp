/*
 * Turns a parsed Tamil tag into its spoken text. Control enters at token(), which returns a plain
 * name as it stands or picks a reader by the class key; measure() in turn hands its nested amount
 * to cardinal(), decimal() or fraction(). The readers, apart from date(), walk their field list
 * through a Fields cursor, so the order of the calls is the field order they accept. Each reader
 * returns nullopt when a needed field is missing or one is left over, so a tag whose fields stand
 * in another order gets no reading rather than a wrong one.
 */
#include "verbalize.h"

#include "../../embedded.h"
#include "../../text.h"
#include "identifiers.h"
#include "number.h"

#include <vector>

namespace talvex_textnorm::lang::ta::verbalize {

namespace {

using common::Fields;

// Compared with field values as exact strings: ONE selects the singular phrase in with_noun(),
// ZERO drops the major unit in money(). Both must be spelled just as the number words arrive in
// the tags.
constexpr std::string_view ONE = "ஒன்று";
constexpr std::string_view ZERO = "பூஜ்யம்";

// Puts one blank between neighbours and does not skip empty parts, so {"", "a"} gives " a" and an
// empty list gives "".
std::string join(const std::vector<std::string> & parts) {
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) {
            out += ' ';
        }
        out += parts[i];
    }
    return out;
}

// Looks at the field under the cursor without moving it. Callers use it to tell an absent optional
// field, which is fine, from one that is present but unreadable, which must fail the whole
// reading. The end test has to come first, as it guards the index.
bool at_key(const Fields & fields, const tag::FieldList & list, std::string_view key) {
    return !fields.at_end() && list[fields.position()].key == key;
}

// A string field that may be empty (an empty value parses as none).
std::optional<std::string_view> take_maybe_empty(Fields & fields, const tag::FieldList & list, std::string_view key) {
    // An empty value has kind None rather than String, so it is caught before take(). The opt()
    // call is there only to step over the field; the empty view returned means "present but
    // empty", while nullopt means failure.
    if (at_key(fields, list, key) && list[fields.position()].value.kind == tag::Value::Kind::None) {
        fields.opt(key);
        return std::string_view();
    }
    return fields.take(key);
}

// Exactly one takes the ready-made phrase, so hours of "ஒன்று" give "ஒரு மணி". Other values take
// their attributive form with the noun appended directly, which is why callers pass the noun with
// its own leading blank.
std::string with_noun(std::string_view value, std::string_view one, std::string_view noun) {
    return value == ONE ? std::string(one) : number::attributive(value) + std::string(noun);
}

// The ordinal word is already complete in the tag, so it is returned unchanged, provided it is the
// only field.
std::optional<std::string> ordinal(const tag::FieldList & list) {
    Fields     fields(list);
    const auto integer = fields.take("integer");
    if (!integer || !fields.at_end()) {
        return std::nullopt;
    }
    return std::string(*integer);
}

std::optional<std::string> telephone(const tag::FieldList & list) {
    Fields                   fields(list);
    std::vector<std::string> parts;
    if (at_key(fields, list, "country_code")) {
        const auto code = take_maybe_empty(fields, list, "country_code");
        if (!code) {
            return std::nullopt;
        }
        parts.emplace_back(*code);
    }
    auto number = take_maybe_empty(fields, list, "number_part");
    if (!number) {
        return std::nullopt;
    }
    // One trailing blank is dropped, because join() adds its own before an extension and the two
    // would double up.
    if (!number->empty() && number->back() == ' ') {
        number->remove_suffix(1);
    }
    parts.emplace_back(*number);
    // opt() keeps an absent extension (no value, no error) apart from a malformed one, which
    // rejects the number.
    const Fields::Optional extension = fields.opt("extension");
    if (extension.error) {
        return std::nullopt;
    }
    if (extension.value) {
        parts.emplace_back(*extension.value);
    }
    if (!fields.at_end()) {
        return std::nullopt;
    }
    return join(parts);
}

// Accepts an optional protocol, then an optional username, then exactly one closing field: a path,
// a domain or a fragment_id. A protocol or username with nothing after it is rejected.
std::optional<std::string> electronic(const tag::FieldList & list) {
    Fields                   fields(list);
    std::vector<std::string> parts;
    if (at_key(fields, list, "protocol")) {
        const auto protocol = fields.take("protocol");
        // The protocol is spoken by its table entry, and one that is not in the table fails the
        // whole reading instead of being spelled out.
        const auto reading = protocol ? table(talvex_textnorm_data("ta-protocols.tsv"), *protocol) : std::nullopt;
        if (!reading) {
            return std::nullopt;
        }
        parts.emplace_back(*reading);
    }
    if (at_key(fields, list, "username")) {
        const auto user = fields.take("username");
        const auto words = user ? electronic_content(*user, false) : std::nullopt;
        if (!words) {
            return std::nullopt;
        }
        parts.push_back(*words);
        parts.emplace_back("அட்");
    }
    if (at_key(fields, list, "path") || at_key(fields, list, "domain")) {
        // The key is read back from the list so that one call takes whichever of path or domain
        // stands here.
        const auto value = fields.take(list[fields.position()].key);
        const auto words = value ? electronic_content(*value, false) : std::nullopt;
        if (!words || !fields.at_end()) {
            return std::nullopt;
        }
        parts.push_back(*words);
        return join(parts);
    }
    const Fields::Optional fragment = fields.opt("fragment_id");
    if (fragment.error || !fragment.value) {
        return std::nullopt;
    }
    // Only a fragment is spelled letter by letter; usernames, paths and domains keep their letter
    // runs whole.
    const auto words = electronic_content(*fragment.value, true);
    if (!words || !fields.at_end()) {
        return std::nullopt;
    }
    parts.push_back(*words);
    return join(parts);
}

}  // namespace

std::optional<std::string_view> table(std::string_view text, std::string_view key) {
    return identifiers::lookup(text, key);
}

std::optional<std::string> signed_text(Fields & fields) {
    const Fields::Optional negative = fields.opt("negative");
    // A negative field with a value other than "true" is an error, not a positive number.
    if (negative.error || (negative.value && *negative.value != "true")) {
        return std::nullopt;
    }
    // The word carries its own trailing blank so callers can put the number straight after it.
    // Since "" is a valid result, callers must test the optional and not the string.
    return negative.value ? "மைனஸ் " : "";
}

// With spell off, "ab1" gives the part "ab" and then the word for 1; with spell on, it gives the
// names of a and b and then the word for 1. One character without a reading makes the whole text
// fail, and empty text gives an empty string.
std::optional<std::string> electronic_content(std::string_view text, bool spell) {
    static const std::string_view symbols = talvex_textnorm_data("ta-electronic-symbols.tsv");
    std::vector<std::string> parts;
    std::string              word;
    size_t                   i = 0;
    while (i < text.size()) {
        // The start is kept because next_char() moves i past the character, and the symbol table
        // is searched by the character's bytes, from `from` up to i.
        const size_t   from = i;
        const char32_t c = text::next_char(text, i);
        if (!spell && common::is_ascii_letter(c)) {
            word += static_cast<char>(c);
            continue;
        }
        // A character that is not a plain letter ends the current run, which must be stored before
        // that character's own reading to keep the spoken order.
        if (!word.empty()) {
            parts.push_back(word);
            word.clear();
        }
        std::optional<std::string_view> reading;
        // The order of the cases matters: a symbol table entry wins over the digit readings, whose
        // first case covers the subscript digits U+2080 to U+2089. The assignment inside the
        // condition is intended, as a hit there has already set the reading.
        if (spell && common::is_ascii_letter(c)) {
            const char lower = static_cast<char>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
            reading = identifiers::letter_name(lower);
        } else if ((reading = table(symbols, text.substr(from, i - from)))) {
        } else if (c >= 0x2080 && c <= 0x2089) {
            reading = number::DIGIT_WORDS[c - 0x2080];
        } else if (number::digit_value(c) >= 0) {
            reading = number::DIGIT_WORDS[number::digit_value(c)];
        }
        if (!reading) {
            return std::nullopt;
        }
        parts.emplace_back(*reading);
    }
    if (!word.empty()) {
        parts.push_back(word);
    }
    return join(parts);
}

std::optional<std::string> cardinal(const tag::FieldList & list) {
    Fields     fields(list);
    const auto sign = signed_text(fields);
    // The integer is taken only if the sign was readable, so a bad sign and a missing integer fail
    // through the same test below.
    const auto integer = sign ? fields.take("integer") : std::nullopt;
    if (!integer || !fields.at_end()) {
        return std::nullopt;
    }
    return *sign + std::string(*integer);
}

std::optional<std::string> decimal(const tag::FieldList & list) {
    Fields     fields(list);
    const auto sign = signed_text(fields);
    const auto integer = sign ? fields.take("integer_part") : std::nullopt;
    if (!integer) {
        return std::nullopt;
    }
    std::string out = *sign + std::string(*integer);
    // Records that a fraction or a quantity followed the integer. A bare integer is refused here,
    // as it belongs to cardinal().
    bool        more = false;
    if (const auto fraction = fields.take("fractional_part")) {
        out += " புள்ளி ";
        out += *fraction;
        more = true;
    }
    if (at_key(fields, list, "quantity")) {
        const auto quantity = fields.take("quantity");
        // The table only decides whether the word is an accepted quantity; what is spoken is the
        // word from the tag, not the table's value.
        if (!quantity || !table(talvex_textnorm_data("ta-quantity-words.tsv"), *quantity)) {
            return std::nullopt;
        }
        out += ' ';
        out += *quantity;
        more = true;
    }
    if (!more || !fields.at_end()) {
        return std::nullopt;
    }
    return out;
}

std::optional<std::string> fraction(const tag::FieldList & list) {
    Fields     fields(list);
    const auto sign = signed_text(fields);
    if (!sign) {
        return std::nullopt;
    }
    std::string out = *sign;
    // When this field is present it stands for the whole fraction: it is spoken after the sign and
    // nothing may follow it.
    if (at_key(fields, list, "morphosyntactic_features")) {
        const auto features = fields.take("morphosyntactic_features");
        if (!features || !fields.at_end()) {
            return std::nullopt;
        }
        return out + std::string(*features);
    }
    if (const auto integer = fields.take("integer_part")) {
        out += *integer;
        out += ' ';
    }
    const auto denominator = fields.take("denominator");
    if (!denominator) {
        return std::nullopt;
    }
    // The denominator is spoken first, in the locative, and then the numerator: "நான்கு" and
    // "மூன்று" give "நான்கில் மூன்று". The ending decides the join: a final ு is replaced, as in
    // that example, and a final ம் turns into த்தில், so "ஆயிரம்" becomes "ஆயிரத்தில்". Sizes
    // count UTF-8 bytes, three to each Tamil code point.
    const std::string_view d = *denominator;
    constexpr std::string_view U_SIGN = "ு";
    constexpr std::string_view M_FINAL = "ம்";
    constexpr std::string_view I_SIGN = "ி";
    if (d.size() > 2 && common::ends_with(d, U_SIGN)) {
        out += d.substr(0, d.size() - U_SIGN.size());
        out += "ில்";
    } else if (d.size() >= 6 && common::ends_with(d, M_FINAL)) {
        out += d.substr(0, d.size() - M_FINAL.size());
        out += "த்தில்";
    } else if (common::ends_with(d, I_SIGN)) {
        // கோடி reads கோடியில், with the glide a vowel ending takes before the case ending.
        out += d;
        out += "யில்";
    } else {
        out += d;
        out += "இல்";
    }
    out += ' ';
    const auto numerator = fields.take("numerator");
    if (!numerator || !fields.at_end()) {
        return std::nullopt;
    }
    return out + std::string(*numerator);
}

std::optional<std::string> measure(const tag::FieldList & list) {
    Fields                   fields(list);
    std::vector<std::string> parts;
    if (at_key(fields, list, "morphosyntactic_features")) {
        const auto features = fields.take("morphosyntactic_features");
        if (!features) {
            return std::nullopt;
        }
        parts.emplace_back(*features);
    }
    std::optional<std::string> amount;
    // The first nested dict found supplies the amount, and its own reader checks its fields. If
    // that reader refuses, amount stays empty, units is not taken and the measure fails as a
    // whole.
    if (const tag::FieldList * dict = fields.dict("cardinal")) {
        amount = cardinal(*dict);
    } else if (const tag::FieldList * dict2 = fields.dict("decimal")) {
        amount = decimal(*dict2);
    } else if (const tag::FieldList * dict3 = fields.dict("fraction")) {
        amount = fraction(*dict3);
    }
    const auto units = amount ? fields.take("units") : std::nullopt;
    if (!units) {
        return std::nullopt;
    }
    parts.push_back(*amount);
    parts.emplace_back(*units);
    fields.preserve_order();
    if (!fields.at_end()) {
        return std::nullopt;
    }
    return join(parts);
}

// The field order selects the form. An integer before the currency is a whole amount; a currency
// first must be followed by an integer and a fraction. Features may stand before or after the
// amount in the tag but are spoken before it in both cases.
std::optional<std::string> money(const tag::FieldList & list) {
    Fields     fields(list);
    const auto sign = signed_text(fields);
    if (!sign) {
        return std::nullopt;
    }
    std::string out = *sign;
    if (at_key(fields, list, "morphosyntactic_features")) {
        const auto features = fields.take("morphosyntactic_features");
        if (!features) {
            return std::nullopt;
        }
        out += *features;
        out += ' ';
    }
    std::string amount;
    // Relies on a failed take() leaving the cursor in place, since the other branch goes on to
    // read currency_maj from the same position.
    if (const auto integer = fields.take("integer_part")) {
        const auto currency = fields.take("currency_maj");
        if (!currency) {
            return std::nullopt;
        }
        amount = std::string(*integer) + " " + std::string(*currency);
    } else {
        const auto currency = fields.take("currency_maj");
        const auto integer2 = currency ? fields.take("integer_part") : std::nullopt;
        const auto fraction = integer2 ? fields.take("fractional_part") : std::nullopt;
        if (!fraction) {
            return std::nullopt;
        }
        const Fields::Optional minor = fields.opt("currency_min");
        if (minor.error) {
            return std::nullopt;
        }
        // Without a minor unit the amount is read as a decimal, "இரண்டு புள்ளி ஐந்து ரூபாய்". With
        // one, both units are spoken, "இரண்டு ரூபாய் ஐம்பது பைசா", except that a zero major part
        // is dropped, leaving "ஐம்பது பைசா".
        if (!minor.value) {
            amount = std::string(*integer2) + " புள்ளி " + std::string(*fraction) + " " + std::string(*currency);
        } else if (*integer2 == ZERO) {
            amount = std::string(*fraction) + " " + std::string(*minor.value);
        } else {
            amount = join({std::string(*integer2), std::string(*currency), std::string(*fraction), std::string(*minor.value)});
        }
    }
    const Fields::Optional features = fields.opt("morphosyntactic_features");
    if (features.error || !fields.at_end()) {
        return std::nullopt;
    }
    if (features.value) {
        out += *features.value;
        out += ' ';
    }
    return out + amount;
}

// Walks the list directly, as several field orders are valid. The values are spoken in the order
// they arrive; nothing is rearranged.
std::optional<std::string> date(const tag::FieldList & list) {
    std::string keys;
    std::vector<std::string> values;
    for (size_t i = 0; i < list.size(); ++i) {
        const tag::Field & f = list[i];
        if (f.key == "day" || f.key == "era" || f.key == "year" || f.key == "month") {
            const auto value = common::str_value(f.value);
            if (!value) {
                return std::nullopt;
            }
            // Builds a signature of the order: day, month, year gives "damoye". Matching it
            // against ORDERS also rejects repeated keys, a day alone, an era without a year before
            // it, and an empty list.
            keys += f.key.substr(0, 2);
            values.emplace_back(*value);
            continue;
        }
        // An order mark is not spoken. It is either a one-character field_order or a true
        // preserve_order, and it is accepted only as the last field.
        const bool order_mark = (f.key == "field_order" && f.value.kind == tag::Value::Kind::String &&
                                 number::char_count(f.value.text) == 1) ||
                                (f.key == "preserve_order" && f.value.kind == tag::Value::Kind::True);
        if (!order_mark || i + 1 != list.size()) {
            return std::nullopt;
        }
    }
    // The accepted orders, by the first two letters of each key.
    constexpr std::string_view ORDERS[] = {"ye", "moye", "yeer", "damo", "moyeer", "yemoda", "damoye", "damoyeer"};
    if (!common::contains(ORDERS, keys)) {
        return std::nullopt;
    }
    return join(values);
}

std::optional<std::string> time(const tag::FieldList & list) {
    Fields                   fields(list);
    std::vector<std::string> parts;
    if (const auto period = fields.take("day_period")) {
        parts.emplace_back(*period);
    }
    const auto hours = fields.take("hours");
    if (!hours) {
        return std::nullopt;
    }
    parts.push_back(with_noun(*hours, "ஒரு மணி", " மணி"));
    // Seconds are looked for only after minutes. Seconds directly after hours stay untaken, and
    // the end check then rejects the time.
    if (const auto minutes = fields.take("minutes")) {
        parts.push_back(with_noun(*minutes, "ஒரு நிமிடம்", " நிமிடங்கள்"));
        if (const auto seconds = fields.take("seconds")) {
            parts.push_back(with_noun(*seconds, "ஒரு விநாடி", " விநாடிகள்"));
        }
    }
    if (const auto zone = fields.take("zone")) {
        parts.emplace_back(*zone);
    }
    if (!fields.at_end()) {
        return std::nullopt;
    }
    return join(parts);
}

std::optional<std::string> roman(const tag::FieldList & list) {
    Fields                   fields(list);
    std::vector<std::string> parts;
    fields.preserve_order();
    // The key word may stand before or after the numeral, so it is tried in both places and spoken
    // where it was found. Its no-break spaces become plain blanks in the speech.
    if (const auto key = fields.take("key_cardinal")) {
        parts.push_back(common::nbsp_as_space(*key));
    }
    const auto integer = fields.take("integer");
    if (!integer) {
        return std::nullopt;
    }
    // A ready reading in default_ordinal takes precedence; otherwise the integer field is looked
    // up in the table of Roman numeral words, and a numeral not found there fails.
    if (const auto spoken = fields.take("default_ordinal")) {
        parts.emplace_back(*spoken);
    } else {
        const auto words = table(identifiers::roman_words(), *integer);
        if (!words) {
            return std::nullopt;
        }
        parts.emplace_back(*words);
    }
    if (const auto key = fields.take("key_cardinal")) {
        parts.push_back(common::nbsp_as_space(*key));
    }
    fields.preserve_order();
    if (!fields.at_end()) {
        return std::nullopt;
    }
    return join(parts);
}

std::optional<std::string> token(const tag::FieldList & fields) {
    if (fields.size() != 1) {
        return std::nullopt;
    }
    const tag::Field & f = fields[0];
    if (f.value.kind == tag::Value::Kind::String) {
        // A name is a single word here, so a plain blank inside it rejects the token.
        if (f.key != "name" || f.value.text.find(' ') != std::string_view::npos) {
            return std::nullopt;
        }
        return std::string(f.value.text);
    }
    if (f.value.kind != tag::Value::Kind::Dict) {
        return std::nullopt;
    }
    using Reader = std::optional<std::string> (*)(const tag::FieldList &);
    // Maps a class key to its reader. A new class needs an entry here, as a dict with an unlisted
    // key gets no reading.
    static const std::pair<std::string_view, Reader> READERS[] = {
        {"date", date},         {"time", time},           {"money", money},       {"roman", roman},
        {"ordinal", ordinal},   {"decimal", decimal},     {"measure", measure},   {"cardinal", cardinal},
        {"fraction", fraction}, {"telephone", telephone}, {"electronic", electronic},
    };
    for (const auto & reader : READERS) {
        if (reader.first == f.key) {
            return reader.second(f.value.dict);
        }
    }
    return std::nullopt;
}

}  // namespace talvex_textnorm::lang::ta::verbalize
