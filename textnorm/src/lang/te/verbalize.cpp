/*
 * Turns a parsed tag into spoken Telugu. verbalize takes a list with one field, looks up its key
 * in CLASSES and hands the inner fields to the function for that class; no-break spaces in the
 * result become plain ones at the end. The class functions walk their fields with a cursor in a
 * fixed order and return nothing when a field is missing, unexpected or left over, so a tag is
 * either spoken whole or refused. measure calls decimal, cardinal or fraction for its number.
 */
#include "verbalize.h"

#include "money.h"
#include "numbers.h"
#include "numeric.h"
#include "roman.h"
#include "serial.h"

#include "../../text.h"

#include <algorithm>
#include <vector>

namespace talvex_textnorm::lang::te::verbalize {

namespace {

constexpr std::string_view ONE = "ఒకటి";

using Verbalizer = std::optional<std::string> (*)(const tag::FieldList &);

// The keys are the class names the taggers write, such as "time" and "telephone". Apart from
// "name", which verbalize handles itself, a key with no row here is refused.
constexpr std::pair<std::string_view, Verbalizer> CLASSES[] = {
    {"cardinal", cardinal}, {"ordinal", ordinal}, {"decimal", decimal},
    {"fraction", fraction}, {"date", date},       {"time", time}, {"roman", roman_v}, {"telephone", telephone}, {"money", money}, {"measure", measure}, {"electronic", electronic},
};

// The form changes when minutes follow: రెండు గంటల ఐదు నిమిషాలు, but రెండు గంటలు alone. One
// o'clock has the same fixed form in both cases.
std::string hour_piece(std::string_view hours, bool minutes_follow) {
    if (hours == ONE) {
        return "ఒంటి గంట";
    }
    return std::string(hours) + (minutes_follow ? " గంటల" : " గంటలు");
}

std::string minute_piece(std::string_view minutes, bool seconds_follow) {
    if (minutes == ONE) {
        return "ఒక నిమిషం";
    }
    return std::string(minutes) + (seconds_follow ? " నిమిషాల" : " నిమిషాలు");
}

// Reads the optional fields `names` strictly in order; false when one holds no plain
// string or fields are left over.
template <size_t N>
bool read_in_order(const tag::FieldList & fields, const std::string_view (&names)[N],
                   std::optional<std::string_view> (&values)[N]) {
    // The cursor moves through the fields in one pass, so a field out of order makes the reading
    // fail. On failure `values` may be partly filled and must not be used.
    common::Fields cursor(fields);
    for (size_t i = 0; i < N; ++i) {
        const common::Fields::Optional v = cursor.opt(names[i]);
        if (v.error) {
            return false;
        }
        values[i] = v.value;
    }
    return cursor.at_end();
}

}  // namespace

void append_spoken(std::string & out, std::string_view text) {
    out += common::nbsp_as_space(text);
}

// For a time with minutes: the hour is put in the form used before them.
void append_time_hm(std::string & out, std::string_view hours, std::string_view minutes) {
    append_spoken(out, hour_piece(hours, true));
    out += ' ';
    append_spoken(out, minute_piece(minutes, false));
}

std::optional<std::string> verbalize(const tag::FieldList & fields) {
    if (fields.size() != 1) {
        return std::nullopt;
    }
    const tag::Field & field = fields[0];
    if (field.key == "name") {
        // A name is one word: a plain blank in it refuses the tag. Its text is returned as it
        // stands, without the no-break space change made below.
        if (field.value.kind != tag::Value::Kind::String || field.value.text.find(' ') != std::string_view::npos) {
            return std::nullopt;
        }
        return std::string(field.value.text);
    }
    if (field.value.kind != tag::Value::Kind::Dict) {
        return std::nullopt;
    }
    for (const auto & [name, speak] : CLASSES) {
        if (name == field.key) {
            const std::optional<std::string> words = speak(field.value.dict);
            if (!words) {
                return std::nullopt;
            }
            return common::nbsp_as_space(*words);
        }
    }
    return std::nullopt;
}

// Three outcomes: nothing for a bad field, an empty view when there is no sign, and the word with
// its blank. Callers can thus put the result in front without testing which of the last two it is.
std::optional<std::string_view> sign(common::Fields & cursor) {
    const common::Fields::Optional v = cursor.opt("negative");
    if (v.error) {
        return std::nullopt;
    }
    if (!v.value) {
        return std::string_view();
    }
    if (*v.value != "true") {
        return std::nullopt;
    }
    return std::string_view("ఋణ ");
}

std::optional<std::string> cardinal(const tag::FieldList & fields) {
    common::Fields cursor(fields);
    const std::optional<std::string_view> s = sign(cursor);
    if (!s) {
        return std::nullopt;
    }
    const std::optional<std::string_view> integer = cursor.take("integer");
    if (!integer || !cursor.at_end()) {
        return std::nullopt;
    }
    return std::string(*s) + std::string(*integer);
}

// The tag already carries the finished ordinal, so it is passed on unchanged.
std::optional<std::string> ordinal(const tag::FieldList & fields) {
    common::Fields cursor(fields);
    const std::optional<std::string_view> integer = cursor.take("integer");
    if (!integer || !cursor.at_end()) {
        return std::nullopt;
    }
    return std::string(*integer);
}

std::optional<std::string> decimal(const tag::FieldList & fields) {
    common::Fields cursor(fields);
    const std::optional<std::string_view> s = sign(cursor);
    if (!s) {
        return std::nullopt;
    }
    const std::optional<std::string_view> integer = cursor.take("integer_part");
    if (!integer) {
        return std::nullopt;
    }
    const common::Fields::Optional fractional = cursor.opt("fractional_part");
    const common::Fields::Optional quantity = cursor.opt("quantity");
    // A decimal needs a fractional part, a quantity word or both; a bare integer is refused. The
    // quantity must be one that numeric::is_quantity knows.
    if (fractional.error || quantity.error || !cursor.at_end() || (!fractional.value && !quantity.value) ||
        (quantity.value && !numeric::is_quantity(*quantity.value))) {
        return std::nullopt;
    }
    std::string out(*s);
    out += *integer;
    if (fractional.value) {
        out += " దశాంశం ";
        out += *fractional.value;
    }
    if (quantity.value) {
        out += ' ';
        out += *quantity.value;
    }
    return out;
}

// Puts a denominator in the "out of" form. A different length shows that bound_form changed the
// word, and లో is then enough. Otherwise a final ు or ి gives way to ింటిలో: if నాలుగు comes back
// unchanged, it becomes నాలుగింటిలో.
std::string locative_denominator(std::string_view words) {
    if (const std::string bound = numbers::bound_form(words); bound.size() != words.size()) {
        return bound + "లో";
    }
    for (const std::string_view vowel : {std::string_view("ు"), std::string_view("ి")}) {
        if (common::ends_with(words, vowel)) {
            return std::string(words.substr(0, words.size() - vowel.size())) + "ింటిలో";
        }
    }
    return std::string(words) + "లో";
}

std::optional<std::string> fraction(const tag::FieldList & fields) {
    common::Fields cursor(fields);
    const std::optional<std::string_view> s = sign(cursor);
    if (!s) {
        return std::nullopt;
    }
    std::string out(*s);
    // A fraction with a word of its own comes as this single field, and nothing may stand beside
    // it but the sign.
    if (const std::optional<std::string_view> word = cursor.take("morphosyntactic_features")) {
        if (!cursor.at_end()) {
            return std::nullopt;
        }
        return out + std::string(*word);
    }
    const common::Fields::Optional integer = cursor.opt("integer_part");
    // The denominator comes before the numerator, in the tag as in speech: 3/4 is said as "out of
    // four, three". Without a denominator the numerator is not tried, and its missing value fails
    // the test below.
    const std::optional<std::string_view> denominator = cursor.take("denominator");
    const std::optional<std::string_view> numerator = denominator ? cursor.take("numerator") : std::nullopt;
    if (integer.error || !numerator || !cursor.at_end()) {
        return std::nullopt;
    }
    if (integer.value) {
        out += *integer.value;
        out += " మరియు ";
    }
    out += locative_denominator(*denominator);
    out += ' ';
    out += *numerator;
    return out;
}

std::optional<std::string> date(const tag::FieldList & fields) {
    static constexpr std::string_view NAMES[] = {"day", "month", "year", "era"};
    std::optional<std::string_view> v[4];
    if (!read_in_order(fields, NAMES, v)) {
        return std::nullopt;
    }
    const auto & [day, month, year, era] = v;
    // What passes is a year, a month and year, a day and month, or all three. An era needs a year
    // beside it.
    if ((day && !month) || (!year && !(day && month)) || (!year && era) || (month && !year && !day)) {
        return std::nullopt;
    }
    std::string out;
    for (const std::optional<std::string_view> & part : v) {
        if (part) {
            if (!out.empty()) {
                out += ' ';
            }
            out += *part;
        }
    }
    return out;
}

std::optional<std::string> time(const tag::FieldList & fields) {
    static constexpr std::string_view NAMES[] = {"day_period", "hours", "minutes", "seconds", "zone"};
    std::optional<std::string_view> v[5];
    if (!read_in_order(fields, NAMES, v)) {
        return std::nullopt;
    }
    const auto & [period, hours, minutes, seconds, zone] = v;
    // With the hours ఒకటి, minutes ఐదు and seconds రెండు, and no day period, the result is ఒక గంట
    // ఐదు నిమిషాల రెండు సెకన్లు. A day period would turn the hour into ఒంటి గంట.
    if (!hours || (seconds && !minutes)) {
        return std::nullopt;
    }
    std::string out;
    if (period) {
        out += *period;
        out += ' ';
    }
    // With seconds and no part of the day it is a race's time, one hour ఒక గంట, not one o'clock.
    out += seconds && !period && *hours == ONE ? std::string("ఒక గంట") : hour_piece(*hours, minutes.has_value());
    if (minutes) {
        out += ' ';
        out += minute_piece(*minutes, seconds.has_value());
    }
    if (seconds) {
        out += ' ';
        out += *seconds == ONE ? std::string("ఒక సెకను") : std::string(*seconds) + " సెకన్లు";
    }
    if (zone) {
        out += ' ';
        out += *zone;
    }
    return out;
}

// The hyphen is named as a mark, హైఫన్, while the en dash and the superscript minus are read as
// మైనస్. A symbol without an entry gives nothing, which makes the spelling functions below refuse
// the whole text.
std::optional<std::string_view> symbol_to_te(char32_t c) {
    static constexpr std::pair<char32_t, std::string_view> WORDS[] = {
        {' ', "స్పేస్"},
        {'!', "ఎక్స్\u200Cక్లమేషన్ మార్క్"},
        {'"', "డబుల్ కోట్"},
        {'#', "హ్యాష్"},
        {'$', "డాలర్"},
        {'%', "శాతం"},
        {'&', "అండ్"},
        {'\'', "సింగిల్ కోట్"},
        {'(', "ఓపెన్ బ్రాకెట్"},
        {')', "క్లోజ్ బ్రాకెట్"},
        {'*', "స్టార్"},
        {'+', "ప్లస్"},
        {0x207A, "ప్లస్"},
        {',', "కామా"},
        {'-', "హైఫన్"},
        {'.', "డాట్"},
        {'/', "స్లాష్"},
        {':', "కోలన్"},
        {';', "సెమికోలన్"},
        {'<', "లెస్ దాన్"},
        {'=', "ఈక్వల్స్"},
        {'>', "గ్రేటర్ దాన్"},
        {'?', "క్వశ్చన్ మార్క్"},
        {'@', "ఎట్"},
        {'[', "ఓపెన్ స్క్వేర్ బ్రాకెట్"},
        {'\\', "బ్యాక్\u200Cస్లాష్"},
        {']', "క్లోజ్ స్క్వేర్ బ్రాకెట్"},
        {'^', "క్యారెట్"},
        {'_', "అండర్\u200Cస్కోర్"},
        {'`', "బ్యాక్\u200Cటిక్"},
        {'{', "ఓపెన్ కర్లీ బ్రాకెట్"},
        {'|', "పైప్"},
        {'}', "క్లోజ్ కర్లీ బ్రాకెట్"},
        {'~', "టిల్డ్"},
        {0x2013, "మైనస్"},
        {0x207B, "మైనస్"},
    };
    for (const auto & [symbol, word] : WORDS) {
        if (symbol == c) {
            return word;
        }
    }
    return std::nullopt;
}

namespace {

// The digit word of an ASCII, Telugu or subscript digit.
std::optional<std::string_view> any_digit_word(char32_t c) {
    // Each range is brought to 0 to 9 by subtracting its zero: U+0C69 - U+0C66 = 3, which is మూడు.
    // -1 marks a character outside the three ranges.
    int d = -1;
    if (c >= '0' && c <= '9') {
        d = static_cast<int>(c - '0');
    } else if (c >= 0x0C66 && c <= 0x0C6F) {
        d = static_cast<int>(c - 0x0C66);
    } else if (c >= 0x2080 && c <= 0x2089) {
        d = static_cast<int>(c - 0x2080);
    }
    if (d < 0) {
        return std::nullopt;
    }
    static constexpr std::string_view DIGITS[] = {"సున్నా", "ఒకటి", "రెండు", "మూడు", "నాలుగు",
                                                  "ఐదు",   "ఆరు",  "ఏడు",   "ఎనిమిది", "తొమ్మిది"};
    return DIGITS[d];
}

void add_word(std::string & out, std::string_view word) {
    // Sets one blank between words and none at the start.
    if (!out.empty() && out.back() != ' ') {
        out += ' ';
    }
    out += word;
}

std::optional<std::string> spell_formula(std::string_view text) {
    std::string out;
    for (const char32_t c : text::decode_utf8(text)) {
        std::optional<std::string_view> word;
        if (common::is_ascii_letter(c)) {
            // Setting bit 0x20 makes an ASCII letter lower case, so C and c both give index 2. The
            // test for a letter has to come first, as the index is valid only for letters.
            word = serial::LETTER_NAMES[(c | 0x20) - 'a'];
        } else if (!(word = any_digit_word(c))) {
            word = symbol_to_te(c);
        }
        if (!word) {
            return std::nullopt;
        }
        add_word(out, *word);
    }
    if (out.empty()) {
        return std::nullopt;
    }
    return out;
}

// The phrases carry the separators that the label leaves out: "https" brings the colon and two
// slashes, and "httpswww" the www and its dot too. A label must match exactly.
std::optional<std::string_view> protocol_phrase(std::string_view label) {
    static constexpr std::pair<std::string_view, std::string_view> PHRASES[] = {
        {"www", "www డాట్"},
        {"http", "http కోలన్ స్లాష్ స్లాష్"},
        {"https", "https కోలన్ స్లాష్ స్లాష్"},
        {"httpwww", "http కోలన్ స్లాష్ స్లాష్ www డాట్"},
        {"httpswww", "https కోలన్ స్లాష్ స్లాష్ www డాట్"},
    };
    for (const auto & [name, phrase] : PHRASES) {
        if (name == label) {
            return phrase;
        }
    }
    return std::nullopt;
}

}  // namespace

// Runs of letters are copied as they are, while digits and symbols become words set off by blanks:
// "abc1.in" gives "abc ఒకటి డాట్ in". An empty text gives an empty string, not a failure.
std::optional<std::string> verbalize_electronic_content(std::string_view text) {
    std::string out;
    bool in_letters = false;
    for (const char32_t c : text::decode_utf8(text)) {
        if (common::is_ascii_letter(c)) {
            // A blank is needed only where a run of letters begins after something else.
            if (!in_letters && !out.empty() && out.back() != ' ') {
                out += ' ';
            }
            text::append_utf8(out, c);
            in_letters = true;
            continue;
        }
        in_letters = false;
        std::optional<std::string_view> word = any_digit_word(c);
        if (!word) {
            word = symbol_to_te(c);
        }
        if (!word) {
            return std::nullopt;
        }
        add_word(out, *word);
    }
    return out;
}

std::optional<std::string> electronic(const tag::FieldList & fields) {
    common::Fields cursor(fields);
    // A fragment is spelled out character by character and must be the only field. Otherwise
    // read_in_order reads the fields again from the start with a cursor of its own.
    if (const std::optional<std::string_view> fragment = cursor.take("fragment_id")) {
        return cursor.at_end() ? spell_formula(*fragment) : std::nullopt;
    }
    static constexpr std::string_view NAMES[] = {"protocol", "username", "domain", "path"};
    std::optional<std::string_view> v[4];
    if (!read_in_order(fields, NAMES, v)) {
        return std::nullopt;
    }
    const auto & [protocol, username, domain, path] = v;
    std::optional<std::string> out;
    // Allowed are a protocol with a domain, a username with a domain, a domain alone or a path
    // alone. A domain with a path matches no branch, so `out` stays without a value and the tag is
    // refused.
    if (protocol) {
        const std::optional<std::string_view> phrase = protocol_phrase(*protocol);
        const std::optional<std::string> words = domain ? verbalize_electronic_content(*domain) : std::nullopt;
        if (!phrase || !words || username || path) {
            return std::nullopt;
        }
        out = std::string(*phrase) + " " + *words;
    } else if (username) {
        const std::optional<std::string> user = verbalize_electronic_content(*username);
        const std::optional<std::string> host = domain ? verbalize_electronic_content(*domain) : std::nullopt;
        if (!user || !host || path) {
            return std::nullopt;
        }
        out = *user + " ఎట్ " + *host;
    } else if (domain && !path) {
        out = verbalize_electronic_content(*domain);
    } else if (path && !domain) {
        out = verbalize_electronic_content(*path);
    }
    if (out) {
        // An empty domain would leave the joining blank at the end.
        while (!out->empty() && out->back() == ' ') {
            out->pop_back();
        }
    }
    return out;
}

std::optional<std::string> measure(const tag::FieldList & fields) {
    common::Fields cursor(fields);
    const common::Fields::Optional rate = cursor.opt("morphosyntactic_features");
    if (rate.error) {
        return std::nullopt;
    }
    std::optional<std::string> number;
    // The key of the nested fields tells the kind of number. If its function refuses them,
    // `number` has no value, the units are not read and the measure is refused as well.
    if (const tag::FieldList * d = cursor.dict("decimal")) {
        number = decimal(*d);
    } else if (const tag::FieldList * c = cursor.dict("cardinal")) {
        number = cardinal(*c);
    } else if (const tag::FieldList * f = cursor.dict("fraction")) {
        number = fraction(*f);
    }
    const std::optional<std::string_view> units = number ? cursor.take("units") : std::nullopt;
    if (!units) {
        return std::nullopt;
    }
    // The result is ignored because the order flag may be absent; taking it here keeps it from
    // counting as a field left over.
    cursor.preserve_order();
    if (!cursor.at_end()) {
        return std::nullopt;
    }
    std::string out;
    if (rate.value) {
        out += *rate.value;
        out += ' ';
    }
    return out + *number + " " + std::string(*units);
}

std::optional<std::string> money(const tag::FieldList & fields) {
    common::Fields cursor(fields);
    const common::Fields::Optional per_unit = cursor.opt("morphosyntactic_features");
    const std::optional<std::string_view> s = per_unit.error ? std::nullopt : sign(cursor);
    if (!s) {
        return std::nullopt;
    }
    // The place of the currency tells the two forms apart. The second try below relies on the
    // first, failed one having left the cursor in place.
    std::optional<std::string_view> major = cursor.take("currency_maj");
    const bool major_first = major.has_value();
    const std::optional<std::string_view> integer = cursor.take("integer_part");
    if (!major_first) {
        major = cursor.take("currency_maj");
    }
    if (!integer || !major) {
        return std::nullopt;
    }
    const common::Fields::Optional fractional = cursor.opt("fractional_part");
    const common::Fields::Optional minor = cursor.opt("currency_min");
    if (fractional.error || minor.error || !cursor.at_end() || (minor.value && !fractional.value)) {
        return std::nullopt;
    }
    // With the currency first there must be a fractional part and a currency name known to
    // money::is_major_name; with the integer first there must be no fractional part.
    if (major_first ? !(fractional.value && money::is_major_name(*major)) : fractional.value.has_value()) {
        return std::nullopt;
    }
    std::string out;
    if (per_unit.value) {
        out += *per_unit.value;
        out += ' ';
    }
    out += *s;
    // A whole amount is the integer and the currency. A fraction without a minor unit is read as a
    // decimal with దశాంశం. With one it is read as so many of that unit, and when the integer is
    // సున్నా the major unit is left out.
    if (!fractional.value) {
        out += std::string(*integer) + " " + std::string(*major);
    } else if (!minor.value) {
        out += std::string(*integer) + " దశాంశం " + std::string(*fractional.value) + " " + std::string(*major);
    } else if (*integer == "సున్నా") {
        out += std::string(*fractional.value) + " " + std::string(*minor.value);
    } else {
        out += std::string(*integer) + " " + std::string(*major) + " " + std::string(*fractional.value) + " " +
               std::string(*minor.value);
    }
    return out;
}

// The number itself is required; the country code and extension are not. The tagger ends its digit
// words with a blank, which is trimmed so that the joining blanks do not double.
std::optional<std::string> telephone(const tag::FieldList & fields) {
    static constexpr std::string_view NAMES[] = {"country_code", "number_part", "extension"};
    std::optional<std::string_view> v[3];
    if (!read_in_order(fields, NAMES, v) || !v[1]) {
        return std::nullopt;
    }
    const auto trimmed = [](std::string_view s) {
        return s.size() > 1 && s.back() == ' ' ? s.substr(0, s.size() - 1) : s;
    };
    std::string out;
    if (v[0]) {
        out += trimmed(*v[0]);
        out += ' ';
    }
    out += trimmed(*v[1]);
    if (v[2]) {
        out += ' ';
        out += *v[2];
    }
    return out;
}

std::optional<std::string> roman_v(const tag::FieldList & fields) {
    common::Fields cursor(fields);
    // The order flag is accepted as the first field or the last, and nowhere between.
    cursor.preserve_order();
    std::vector<std::pair<std::string_view, std::string_view>> values;
    while (!cursor.at_end()) {
        if (cursor.position() + 1 == cursor.count() && cursor.preserve_order()) {
            break;
        }
        const tag::Field & f = fields[cursor.position()];
        const std::optional<std::string_view> v = cursor.take(f.key);
        if (!v) {
            return std::nullopt;
        }
        values.emplace_back(f.key, *v);
    }
    // The keys must match in number and order, so whether the word or the numeral comes first
    // decides how the numeral is read below.
    const auto shape = [&values](std::initializer_list<std::string_view> names) {
        return values.size() == names.size() &&
               std::equal(names.begin(), names.end(), values.begin(),
                          [](std::string_view n, const std::pair<std::string_view, std::string_view> & v) {
                              return n == v.first;
                          });
    };
    if (shape({"key_cardinal", "integer"})) {
        const std::optional<std::string_view> words = roman::spoken(values[1].second);
        return words ? std::optional<std::string>(std::string(values[0].second) + " " + std::string(*words))
                     : std::nullopt;
    }
    // A numeral before the word it counts is its ordinal: "XIX శతాబ్దం" is the nineteenth century.
    if (shape({"integer", "key_cardinal"})) {
        const std::optional<std::string_view> words = roman::ordinal(values[0].second);
        return words ? std::optional<std::string>(std::string(*words) + " " + std::string(values[1].second))
                     : std::nullopt;
    }
    // A ready ordinal is spoken as given, and the integer field is dropped.
    if (shape({"integer", "default_ordinal"})) {
        return std::string(values[1].second);
    }
    if (shape({"integer", "default_ordinal", "key_cardinal"})) {
        return std::string(values[1].second) + " " + std::string(values[2].second);
    }
    return std::nullopt;
}

}  // namespace talvex_textnorm::lang::te::verbalize
