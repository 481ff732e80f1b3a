/*
 * Turns one tagged token into the words to be spoken. The token's single field names its class, a
 * table gives the function for that class, and that function takes the nested fields one after
 * another and joins them with connecting words. A field that is missing, unfit or left over makes
 * the whole reading fail, so no partial text comes out. Measures reuse the decimal, cardinal and
 * fraction functions for their amount, and electronic fragments reuse the spelling of addresses.
 * No state outlives a call: each function reads through its own Fields cursor and builds its own
 * string.
 */
#include "verbalize.h"

#include "../../text.h"
#include "../common.h"
#include "amount.h"
#include "graph_utils.h"
#include "numeric.h"
#include "other.h"

#include <array>

namespace talvex_textnorm::lang::kn::verbalize {

namespace {

using common::Fields;

// The spaces belong to the constants: this one ends in a space and POINT has one on both sides, so
// callers append them with no separator of their own.
constexpr std::string_view NEGATIVE = "ಋಣ ";
constexpr std::string_view POINT = " ದಶಮಾಂಶ ";

// The "per" words accepted when they come after the amount; money() compares the whole field with
// these entries and refuses any other.
constexpr std::array<std::string_view, 15> MONEY_PER_WORDS = {
    "ಗಂಟೆಗೆ",
    "ದಿನಕ್ಕೆ",
    "ವಾರಕ್ಕೆ",
    "ಗ್ರಾಂಗೆ",
    "ತಿಂಗಳಿಗೆ",
    "ವರ್ಷಕ್ಕೆ",
    "ಮೀಟರ್‌ಗೆ",
    "ಲೀಟರ್‌ಗೆ",
    "ಸೆಕೆಂಡಿಗೆ",
    "ಕಿಲೋಗ್ರಾಂಗೆ",
    "ಕಿಲೋಮೀಟರ್‌ಗೆ",
    "ರಾತ್ರಿಗೆ",
    "ಕಿಲೋವ್ಯಾಟ್ ಗಂಟೆಗೆ",
    "ಚದರ ಮೀಟರ್‌ಗೆ",
    "ಚದರ ಅಡಿಗೆ",
};

// Keys are matched whole, so "https" and "httpswww" cannot be confused and the order of rows is
// free. The values have no final space; electronic() adds it before the domain.
const std::array<std::pair<std::string_view, std::string_view>, 5> PROTOCOL_WORDS = {{
    {"https", "https ಕೋಲನ್ ಸ್ಲ್ಯಾಶ್ ಸ್ಲ್ಯಾಶ್"},
    {"http", "http ಕೋಲನ್ ಸ್ಲ್ಯಾಶ್ ಸ್ಲ್ಯಾಶ್"},
    {"www", "www ಡಾಟ್"},
    {"httpswww", "https ಕೋಲನ್ ಸ್ಲ್ಯಾಶ್ ಸ್ಲ್ಯಾಶ್ www ಡಾಟ್"},
    {"httpwww", "http ಕೋಲನ್ ಸ್ಲ್ಯಾಶ್ ಸ್ಲ್ಯಾಶ್ www ಡಾಟ್"},
}};

// Whether a value holds something to say at every depth. One empty string inside a nested dict
// fails the whole token, which is why the functions below never test their fields for emptiness. A
// dict without fields passes here and is refused later, when its class finds no required field.
bool nonempty(const tag::Value & v) {
    switch (v.kind) {
    case tag::Value::Kind::String:
        return !v.text.empty();
    case tag::Value::Kind::None:
        return false;
    case tag::Value::Kind::Dict:
        for (const tag::Field & f : v.dict) {
            if (!nonempty(f.value)) {
                return false;
            }
        }
        return true;
    case tag::Value::Kind::True:
        return true;
    }
    return false;
}

// The negative prefix; false when the field is there but not "true".
bool signed_prefix(Fields & f, std::string & out) {
    // An absent field is not an error: the prefix is left out and the reading goes on. `out` is
    // touched only on success.
    const Fields::Optional n = f.opt("negative");
    if (n.error || (n.value && *n.value != "true")) {
        return false;
    }
    if (n.value) {
        out += NEGATIVE;
    }
    return true;
}

// A negative ಐದು becomes "ಋಣ ಐದು". measure() also calls this on its nested dict, so a change here
// shows in quantities with units too.
std::optional<std::string> cardinal(const tag::FieldList & fields) {
    Fields f(fields);
    std::string out;
    if (!signed_prefix(f, out)) {
        return std::nullopt;
    }
    const std::optional<std::string_view> integer = f.take("integer");
    if (!integer || !f.at_end()) {
        return std::nullopt;
    }
    return out + std::string(*integer);
}

// Integer ಮೂರು with fraction ಐದು gives "ಮೂರು ದಶಮಾಂಶ ಐದು". The fraction and the quantity are each
// optional, but one of them has to follow the integer.
std::optional<std::string> decimal(const tag::FieldList & fields) {
    Fields f(fields);
    std::string out;
    if (!signed_prefix(f, out)) {
        return std::nullopt;
    }
    const std::optional<std::string_view> integer = f.take("integer_part");
    // An integer with nothing after it is no decimal and is refused here; cardinal() is the
    // reading for that.
    if (!integer || f.at_end()) {
        return std::nullopt;
    }
    out += *integer;
    if (const std::optional<std::string_view> fraction = f.take("fractional_part")) {
        out += POINT;
        out += *fraction;
    }
    if (const std::optional<std::string_view> quantity = f.take("quantity")) {
        // The quantity has to equal the first member of a row of numeric::quantities(); any other
        // word drops the whole decimal instead of being spoken as it stands.
        bool known = false;
        for (const auto & row : numeric::quantities()) {
            known = known || row.first == *quantity;
        }
        if (!known) {
            return std::nullopt;
        }
        out += ' ';
        out += *quantity;
    }
    if (!f.at_end() || out.size() == integer->size()) {
        return std::nullopt;
    }
    return out;
}

// The denominator is taken first because it is spoken first, with an ending meaning "in": "three
// in four" for three quarters. A whole part goes before it, joined by ಮತ್ತು ("and").
std::optional<std::string> fraction(const tag::FieldList & fields) {
    Fields f(fields);
    std::string out;
    if (!signed_prefix(f, out)) {
        return std::nullopt;
    }
    // A fraction given as a ready word is said as it is, after the sign if there is one. No other
    // field may stand beside it.
    if (const std::optional<std::string_view> word = f.take("morphosyntactic_features")) {
        return f.at_end() ? std::optional<std::string>(out + std::string(*word)) : std::nullopt;
    }
    if (const std::optional<std::string_view> whole = f.take("integer_part")) {
        out += std::string(*whole) + " ಮತ್ತು ";
    }
    const std::optional<std::string_view> denominator = f.take("denominator");
    const std::optional<std::string_view> numerator = denominator ? f.take("numerator") : std::nullopt;
    if (!numerator || !f.at_end()) {
        return std::nullopt;
    }
    std::string_view d = *denominator;
    // A thousand or a lakh at the end takes ದ before the ending, a crore ಯ: ಎರಡು ಸಾವಿರದಲ್ಲಿ.
    if (common::ends_with(d, "ಸಾವಿರ") || common::ends_with(d, "ಲಕ್ಷ")) {
        out += std::string(d) + "ದಲ್ಲಿ";
    } else if (common::ends_with(d, "ಕೋಟಿ")) {
        out += std::string(d) + "ಯಲ್ಲಿ";
    } else {
        // The vowel sign ು gives way to the ending: ನಾಲ್ಕು loses it and becomes ನಾಲ್ಕರಲ್ಲಿ, so
        // with numerator ಮೂರು the result is "ನಾಲ್ಕರಲ್ಲಿ ಮೂರು". The suffix is removed by its length
        // in bytes, as the view is UTF-8. Denominators with another ending take ರಲ್ಲಿ unchanged.
        if (common::ends_with(d, "ು")) {
            d.remove_suffix(std::string_view("ು").size());
        }
        out += std::string(d) + "ರಲ್ಲಿ";
    }
    return out + " " + std::string(*numerator);
}

// The "per" word comes first both in the fields and in speech, then the amount, then the unit.
std::optional<std::string> measure(const tag::FieldList & fields) {
    Fields f(fields);
    std::string out;
    if (const std::optional<std::string_view> per = f.take("morphosyntactic_features")) {
        out += std::string(*per) + " ";
    }
    // Stays empty when no amount dict is there or when its own function refuses it; the units are
    // then not taken and the measure fails as a whole.
    std::optional<std::string> number;
    if (const tag::FieldList * d = f.dict("decimal")) {
        number = decimal(*d);
    } else if (const tag::FieldList * c = f.dict("cardinal")) {
        number = cardinal(*c);
    } else if (const tag::FieldList * q = f.dict("fraction")) {
        number = fraction(*q);
    }
    const std::optional<std::string_view> units = number ? f.take("units") : std::nullopt;
    if (!units) {
        return std::nullopt;
    }
    f.preserve_order();
    if (!f.at_end()) {
        return std::nullopt;
    }
    return out + *number + " " + std::string(*units);
}

// Two layouts are told apart by which field comes first. With the integer first, the amount is
// whole: number, then currency. With the currency first, both an integer and a fractional part are
// required, and the currency must be a known one.
std::optional<std::string> money(const tag::FieldList & fields) {
    Fields f(fields);
    std::string prefix;
    if (!signed_prefix(f, prefix)) {
        return std::nullopt;
    }
    const std::optional<std::string_view> leading = f.take("morphosyntactic_features");
    std::string amount;
    if (const std::optional<std::string_view> integer = f.take("integer_part")) {
        const std::optional<std::string_view> major = f.take("currency_maj");
        if (!major) {
            return std::nullopt;
        }
        amount = std::string(*integer) + " " + std::string(*major);
    } else if (const std::optional<std::string_view> major = f.take("currency_maj")) {
        const std::optional<std::string_view> integer2 = f.take("integer_part");
        const std::optional<std::string_view> fractional = integer2 ? f.take("fractional_part") : std::nullopt;
        if (!fractional || !amount::known_currency(*major)) {
            return std::nullopt;
        }
        const Fields::Optional minor = f.opt("currency_min");
        if (minor.error) {
            return std::nullopt;
        }
        // The minor unit decides how the fraction is said. Without it, ಹತ್ತು and ಐದು with ರೂಪಾಯಿ
        // give "ಹತ್ತು ದಶಮಾಂಶ ಐದು ರೂಪಾಯಿ". With ಪೈಸೆ as the minor unit and ಐವತ್ತು as the fraction,
        // they give "ಹತ್ತು ರೂಪಾಯಿ ಐವತ್ತು ಪೈಸೆ". An integer of ಸೊನ್ನೆ (zero) leaves the major unit
        // unsaid, so only "ಐವತ್ತು ಪೈಸೆ" remains.
        if (!minor.value) {
            amount = std::string(*integer2) + std::string(POINT) + std::string(*fractional) + " " + std::string(*major);
        } else if (*integer2 == "ಸೊನ್ನೆ") {
            amount = std::string(*fractional) + " " + std::string(*minor.value);
        } else {
            amount = std::string(*integer2) + " " + std::string(*major) + " " + std::string(*fractional) + " " +
                     std::string(*minor.value);
        }
    } else {
        return std::nullopt;
    }
    // The "per" word may stand before or after the amount, but not on both sides. Only the
    // trailing one is checked against MONEY_PER_WORDS.
    const std::optional<std::string_view> trailing = f.take("morphosyntactic_features");
    if (!f.at_end() || (leading && trailing) ||
        (trailing && !common::contains(MONEY_PER_WORDS, *trailing))) {
        return std::nullopt;
    }
    // Wherever the word was written, it is spoken between the sign and the amount: ಹತ್ತು ರೂಪಾಯಿ
    // with a trailing ಗಂಟೆಗೆ gives "ಗಂಟೆಗೆ ಹತ್ತು ರೂಪಾಯಿ".
    const std::optional<std::string_view> per = leading ? leading : trailing;
    return prefix + (per ? std::string(*per) + " " : std::string()) + amount;
}

std::optional<std::string> date(const tag::FieldList & fields) {
    Fields f(fields);
    const Fields::Optional day = f.opt("day");
    const Fields::Optional month = f.opt("month");
    const Fields::Optional year = f.opt("year");
    const Fields::Optional era = f.opt("era");
    // A day needs its month, an era needs its year, and a day or a year has to be there. So a year
    // alone, month and year, or day and month pass, while a month alone does not.
    if (day.error || month.error || year.error || era.error || !f.at_end() || (day.value && !month.value) ||
        (era.value && !year.value) || (!day.value && !year.value)) {
        return std::nullopt;
    }
    std::string out;
    for (const Fields::Optional & part : {day, month, year, era}) {
        if (part.value) {
            if (!out.empty()) {
                out += ' ';
            }
            out += *part.value;
        }
    }
    return out;
}

// Only the hours are required. ಹತ್ತು hours and ಐದು minutes give "ಹತ್ತು ಗಂಟೆ ಐದು ನಿಮಿಷ"; a day
// period goes in front and a zone at the end.
std::optional<std::string> time(const tag::FieldList & fields) {
    Fields f(fields);
    std::string out;
    if (const std::optional<std::string_view> period = f.take("day_period")) {
        out += std::string(*period) + " ";
    }
    const std::optional<std::string_view> hours = f.take("hours");
    if (!hours) {
        return std::nullopt;
    }
    out += std::string(*hours) + " ಗಂಟೆ";
    const std::optional<std::string_view> minutes = f.take("minutes");
    if (minutes) {
        out += " " + std::string(*minutes) + " ನಿಮಿಷ";
    }
    if (const std::optional<std::string_view> seconds = f.take("seconds")) {
        // Seconds straight after the hours are refused, since the minutes between them would go
        // unsaid.
        if (!minutes) {
            return std::nullopt;
        }
        out += " " + std::string(*seconds) + " ಸೆಕೆಂಡ್";
    }
    if (const std::optional<std::string_view> zone = f.take("zone")) {
        out += " " + std::string(*zone);
    }
    if (!f.at_end()) {
        return std::nullopt;
    }
    return out;
}

// The order of the fields picks the reading. A key word before the numeral makes it a cardinal
// ("chapter two"); a numeral first is an ordinal, either supplied by the tag or formed here from
// the cardinal.
std::optional<std::string> roman(const tag::FieldList & fields) {
    Fields f(fields);
    f.preserve_order();
    std::string out;
    if (const std::optional<std::string_view> key = f.take("key_cardinal")) {
        const std::optional<std::string_view> numeral = f.take("integer");
        const std::optional<std::string_view> words = numeral ? other::roman_cardinal(*numeral) : std::nullopt;
        if (!words) {
            return std::nullopt;
        }
        out = std::string(*key) + " " + std::string(*words);
    } else if (const std::optional<std::string_view> numeral = f.take("integer")) {
        // When the tag brings its own ordinal, that is what is spoken; the numeral is taken only
        // to move past it and is not looked up.
        if (const std::optional<std::string_view> ordinal = f.take("default_ordinal")) {
            out = *ordinal;
            if (const std::optional<std::string_view> key2 = f.take("key_cardinal")) {
                out += " " + std::string(*key2);
            }
        } else if (const std::optional<std::string_view> key2 = f.take("key_cardinal")) {
            // A numeral before the word it counts is its ordinal: "XIX ಶತಮಾನ" is the nineteenth
            // century. Every cardinal of the table ends in "ು", which "ನೇ" takes the place of.
            constexpr std::string_view FINAL_U = "ು";
            const std::optional<std::string_view> words = other::roman_cardinal(*numeral);
            if (!words || !common::ends_with(*words, FINAL_U)) {
                return std::nullopt;
            }
            // For II, ಎರಡು loses its ು and gains ನೇ, giving ಎರಡನೇ before the key word.
            out = std::string(words->substr(0, words->size() - FINAL_U.size())) + "ನೇ " + std::string(*key2);
        } else {
            return std::nullopt;
        }
    } else {
        return std::nullopt;
    }
    f.preserve_order();
    return f.at_end() ? std::optional<std::string>(out) : std::nullopt;
}

// Letters as typed, each digit as its word, every other character by its name.
std::optional<std::string> electronic_content(std::string_view text) {
    // Decoding first lets a symbol of several bytes be looked up as one character. Each branch
    // below moves `i` forward by at least one, which is what ends the loop.
    const std::u32string chars = text::decode_utf8(text);
    std::string out;
    for (size_t i = 0; i < chars.size();) {
        std::string piece;
        if (common::is_ascii_letter(chars[i])) {
            // A run of letters stays one word, whereas digits are split: "ab12" gives "ab" and
            // then one word for each of the two digits.
            while (i < chars.size() && common::is_ascii_letter(chars[i])) {
                text::append_utf8(piece, chars[i++]);
            }
        } else if (graph_utils::digit_value(chars[i]) >= 0) {
            piece = graph_utils::DIGIT_WORDS[static_cast<size_t>(graph_utils::digit_value(chars[i++]))];
        } else {
            std::string c;
            text::append_utf8(c, chars[i++]);
            const std::optional<std::string_view> n = other::symbol_name(c);
            // One character without a name refuses the entire text, so nothing is dropped silently
            // from an address.
            if (!n) {
                return std::nullopt;
            }
            piece = *n;
        }
        if (!out.empty()) {
            out += ' ';
        }
        out += piece;
    }
    return out;
}

// Each letter by its name, every other character as electronic content.
std::optional<std::string> fragment_words(std::string_view fragment) {
    std::string out;
    for (const char32_t c : text::decode_utf8(fragment)) {
        std::string one;
        text::append_utf8(one, c);
        // Passing one character at a time is what separates this from electronic_content(), which
        // would keep "ab" together; here it becomes two letter names.
        const std::optional<std::string> piece = common::is_ascii_letter(c) ? other::letters(one) : electronic_content(one);
        if (!piece) {
            return std::nullopt;
        }
        out += (out.empty() ? "" : " ") + *piece;
    }
    return out;
}

// The first field found chooses the kind of address, and `out` stays empty when a part cannot be
// spelled, a domain is missing or the protocol is not in PROTOCOL_WORDS.
std::optional<std::string> electronic(const tag::FieldList & fields) {
    Fields f(fields);
    std::optional<std::string> out;
    if (const std::optional<std::string_view> user = f.take("username")) {
        const std::optional<std::string_view> domain = f.take("domain");
        const std::optional<std::string> u = electronic_content(*user);
        const std::optional<std::string> d = domain ? electronic_content(*domain) : std::nullopt;
        if (u && d) {
            out = *u + " ಅಟ್ " + *d;
        }
    } else if (const std::optional<std::string_view> protocol = f.take("protocol")) {
        const std::optional<std::string_view> domain = f.take("domain");
        const std::optional<std::string> d = domain ? electronic_content(*domain) : std::nullopt;
        for (const auto & [key, words] : PROTOCOL_WORDS) {
            if (d && key == *protocol) {
                out = std::string(words) + " " + *d;
            }
        }
    } else if (const std::optional<std::string_view> domain = f.take("domain")) {
        out = electronic_content(*domain);
    } else if (const std::optional<std::string_view> path = f.take("path")) {
        out = electronic_content(*path);
    } else if (const std::optional<std::string_view> fragment = f.take("fragment_id")) {
        out = fragment_words(*fragment);
    }
    // Checked once for every branch: a field beyond those the branch took cancels a reading
    // already built.
    return f.at_end() ? out : std::nullopt;
}

// Removes blanks at the end of a telephone part, so that the single space added when joining is
// not doubled.
std::string trim_end(std::string_view text) {
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return std::string(text);
}

// The number is required; the country code before it and the extension after it are optional. The
// number is not even tried after a faulty country code, so both cases end in the same refusal.
std::optional<std::string> telephone(const tag::FieldList & fields) {
    Fields f(fields);
    std::string out;
    const Fields::Optional code = f.opt("country_code");
    const std::optional<std::string_view> number = code.error ? std::nullopt : f.take("number_part");
    const Fields::Optional extension = f.opt("extension");
    if (!number || extension.error || !f.at_end()) {
        return std::nullopt;
    }
    if (code.value) {
        out += trim_end(*code.value) + " ";
    }
    out += trim_end(*number);
    if (extension.value) {
        out += " " + std::string(*extension.value);
    }
    return out;
}

// The field already holds the finished ordinal words, so they are passed on without an ending
// being added.
std::optional<std::string> ordinal(const tag::FieldList & fields) {
    Fields f(fields);
    const std::optional<std::string_view> integer = f.take("integer");
    return integer && f.at_end() ? std::optional<std::string>(*integer) : std::nullopt;
}

using Verbalizer = std::optional<std::string> (*)(const tag::FieldList &);

// Matched by the exact field key. A new class needs a row here as well as its function; a key
// without a row gives no reading.
const std::array<std::pair<std::string_view, Verbalizer>, 11> CLASSES = {{
    {"date", date},
    {"time", time},
    {"money", money},
    {"roman", roman},
    {"decimal", decimal},
    {"measure", measure},
    {"ordinal", ordinal},
    {"cardinal", cardinal},
    {"fraction", fraction},
    {"telephone", telephone},
    {"electronic", electronic},
}};

}  // namespace

std::optional<std::string> token(const tag::FieldList & fields) {
    // A token is exactly one field. Testing emptiness here, before any dispatch, covers all
    // classes and the name at once.
    if (fields.size() != 1 || !nonempty(fields[0].value)) {
        return std::nullopt;
    }
    const tag::Field & field = fields[0];
    // Handled before the dict test below, which would turn away a name whose value is a plain
    // string.
    if (field.key == "name") {
        return common::name_words(field.value);
    }
    if (field.value.kind != tag::Value::Kind::Dict) {
        return std::nullopt;
    }
    for (const auto & [name, verbalizer] : CLASSES) {
        if (name == field.key) {
            const std::optional<std::string> words = verbalizer(field.value.dict);
            // No-break spaces kept inside field texts become ordinary spaces in one place, after
            // joining, so the class functions need not convert them.
            return words ? std::optional<std::string>(common::nbsp_as_space(*words)) : std::nullopt;
        }
    }
    return std::nullopt;
}

}  // namespace talvex_textnorm::lang::kn::verbalize
