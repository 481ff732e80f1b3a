/*
 * Turns tagged tokens back into spoken Malayalam. one takes a list with a single field: a name
 * gives its text, and a class gives its inner fields to the matching function, found through
 * CLASSES or, for ordinals, called directly. Those functions read fields through a cursor and
 * return nothing when a required field is missing, a combination is not allowed or something is
 * left over, so a malformed list is never half spoken. The values are mostly words already, so the
 * work here is order, units and joining. with_ending is separate and attaches a case ending to
 * finished words.
 */
#include "verbalize.h"

#include "../../text.h"
#include "../common.h"
#include "lexical.h"
#include "number.h"

#include <array>
#include <utility>

namespace talvex_textnorm::lang::ml::verbalize {

namespace {

using common::Fields;

// The blanks are part of these strings. An absent sign is then an empty view, and joining it
// leaves no stray blank at the front.
constexpr std::string_view MINUS = "മൈനസ് ";
constexpr std::string_view POINT = " ദശാംശം ";
constexpr std::string_view HOUR = " മണി";

// Currency words that may stand before the amount.
constexpr std::array<std::string_view, 22> LEADING_CURRENCIES = {
    "രൂപ", "യെൻ", "ഡോളർ", "യൂറോ", "പൗണ്ട്", "സെന്റ്", "തായ് ബട്ട്", "റഷ്യൻ റൂബിൾ", "കനേഡിയൻ ഡോളർ", "ടർക്കിഷ് ലിറ",
    "നൈജീരിയൻ നൈറ", "അർമേനിയൻ ഡ്രാം", "സ്വിസ് ഫ്രാങ്ക്", "ബ്രസീലിയൻ റിയാൽ", "മെക്സിക്കൻ പെസോ", "ഫിലിപ്പീനി പെസോ",
    "ഓസ്ട്രേലിയൻ ഡോളർ", "ബംഗ്ലാദേശി ടാക്ക", "ദക്ഷിണ കൊറിയൻ വോൺ", "വിയറ്റ്നാമീസ് ഡോങ്", "ഉക്രേനിയൻ ഹ്രിവ്നിയ",
    "ഇസ്രായേലി ന്യൂ ഷെക്കെൽ",
};

// Symbols spelled out in electronic addresses; a character that is neither here nor a digit is
// copied as it stands.
constexpr std::array<std::pair<char32_t, std::string_view>, 12> SYMBOL_WORDS = {{
    {'#', "ഹാഷ്"},
    {'%', "ശതമാനം"},
    {'&', "ആൻഡ്"},
    {'+', "പ്ലസ്"},
    {'-', "ഹൈഫൻ"},
    {'.', "ഡോട്ട്"},
    {'/', "സ്ലാഷ്"},
    {':', "കോളൻ"},
    {'=', "സമം"},
    {'?', "ചോദ്യചിഹ്നം"},
    {'@', "അറ്റ്"},
    {'_', "അണ്ടർസ്കോർ"},
}};

std::string cat(std::initializer_list<std::string_view> parts) {
    std::string out;
    for (const std::string_view p : parts) {
        out += p;
    }
    return out;
}

// The sign of an optional `negative` field; nothing when it holds anything but "true".
std::optional<std::string_view> sign(Fields & f) {
    const Fields::Optional n = f.opt("negative");
    if (n.error || (n.value && *n.value != "true")) {
        return std::nullopt;
    }
    // Three outcomes: the minus word, an empty view when the field is absent, and nothing when it
    // is invalid. Callers must test the optional before using the view.
    return n.value ? MINUS : std::string_view();
}

// An optional field: nothing on error, an empty view when absent.
bool optional_field(Fields & f, std::string_view name, std::optional<std::string_view> & value) {
    const Fields::Optional o = f.opt(name);
    value = o.value;
    return !o.error;
}

std::optional<std::string> cardinal(const tag::FieldList & fields) {
    Fields f(fields);
    const std::optional<std::string_view> s = sign(f);
    // After a bad sign the integer is not read at all, so one test below covers both failures.
    const std::optional<std::string_view> integer = s ? f.take("integer") : std::nullopt;
    if (!integer || !f.at_end()) {
        return std::nullopt;
    }
    return cat({*s, *integer});
}

std::optional<std::string> decimal(const tag::FieldList & fields) {
    Fields f(fields);
    const std::optional<std::string_view> s = sign(f);
    const std::optional<std::string_view> integer = s ? f.take("integer_part") : std::nullopt;
    std::optional<std::string_view> fraction;
    std::optional<std::string_view> quantity;
    // Needs a fraction, a quantity or both, as an integer alone belongs to the cardinal class. 2.5
    // കോടി is said രണ്ട് ദശാംശം അഞ്ച് കോടി, and 5 കോടി has no point part.
    if (!integer || !optional_field(f, "fractional_part", fraction) || !optional_field(f, "quantity", quantity) ||
        !f.at_end() || (!fraction && !quantity)) {
        return std::nullopt;
    }
    std::string out = cat({*s, *integer});
    if (fraction) {
        out += POINT;
        out += *fraction;
    }
    if (quantity) {
        out += ' ';
        out += *quantity;
    }
    return out;
}

// The locative of a denominator: "in four" for four.
std::string locative(std::string_view d) {
    // Both signs are three bytes long. നാല് becomes നാലിൽ and ആയിരം becomes ആയിരത്തിൽ; a word with
    // another ending is returned unchanged.
    if (common::ends_with(d, "\u0D4D")) {
        return cat({d.substr(0, d.size() - 3), "ിൽ"});
    }
    if (common::ends_with(d, "\u0D02")) {
        return cat({d.substr(0, d.size() - 3), "ത്തിൽ"});
    }
    return std::string(d);
}

std::optional<std::string> fraction(const tag::FieldList & fields) {
    Fields f(fields);
    const std::optional<std::string_view> s = sign(f);
    if (!s) {
        return std::nullopt;
    }
    // A single field left after the sign can be a ready phrase for the whole fraction. If it is
    // some other field, the code below fails, because it needs both a numerator and a denominator.
    if (f.position() + 1 == f.count()) {
        const std::optional<std::string_view> words = f.take("morphosyntactic_features");
        if (words) {
            return cat({*s, *words});
        }
    }
    std::optional<std::string_view> whole;
    if (!optional_field(f, "integer_part", whole)) {
        return std::nullopt;
    }
    const std::optional<std::string_view> d = f.take("denominator");
    const std::optional<std::string_view> n = d ? f.take("numerator") : std::nullopt;
    if (!n || !f.at_end()) {
        return std::nullopt;
    }
    std::string out(*s);
    // A whole number and a half or a quarter is one word: ഒന്നര, രണ്ടേകാൽ, മൂന്നേമുക്കാൽ.
    constexpr std::string_view VIRAMA = "\u0D4D";
    struct Part {
        std::string_view denominator;
        std::string_view numerator;
        std::string_view ending;
    };
    // The ending replaces the virama of the whole number: രണ്ട് with one and four gives രണ്ടേകാൽ.
    // The match is on exact words, so 2/4 is not treated as a half.
    constexpr Part PARTS[] = {{"രണ്ട്", "ഒന്ന്", "ര"}, {"നാല്", "ഒന്ന്", "േകാൽ"}, {"നാല്", "മൂന്ന്", "േമുക്കാൽ"}};
    // The ending needs a bare consonant to join, so a whole number ending in anything but a
    // virama, such as ആയിരം, takes the longer form below.
    if (whole && common::ends_with(*whole, VIRAMA)) {
        for (const Part & p : PARTS) {
            if (*d == p.denominator && *n == p.numerator) {
                return out + std::string(whole->substr(0, whole->size() - VIRAMA.size())) + std::string(p.ending);
            }
        }
    }
    if (whole) {
        out += *whole;
        out += ' ';
    }
    // Malayalam says the denominator first: 3/4 is നാലിൽ മൂന്ന്, and 5 3/4 without the short form
    // would put the whole number in front.
    return out + locative(*d) + " " + std::string(*n);
}

std::optional<std::string> money(const tag::FieldList & fields) {
    Fields f(fields);
    const std::optional<std::string_view> s = sign(f);
    if (!s) {
        return std::nullopt;
    }
    std::optional<std::string_view> major = f.take("currency_maj");
    std::optional<std::string_view> integer;
    // The currency may come before or after the amount in the fields, but before it only for the
    // listed words. Either way it is spoken after the amount.
    if (major) {
        if (!common::contains(LEADING_CURRENCIES, *major)) {
            return std::nullopt;
        }
        integer = f.take("integer_part");
    } else {
        integer = f.take("integer_part");
        major = integer ? f.take("currency_maj") : std::nullopt;
    }
    if (!integer || !major) {
        return std::nullopt;
    }
    std::optional<std::string_view> fraction;
    std::optional<std::string_view> minor;
    std::optional<std::string_view> features;
    // A fraction and its minor unit must appear together, since a number of small coins without
    // their name, or the reverse, can't be said.
    if (!optional_field(f, "fractional_part", fraction) || !optional_field(f, "currency_min", minor) ||
        fraction.has_value() != minor.has_value() || !optional_field(f, "morphosyntactic_features", features) ||
        !f.at_end()) {
        return std::nullopt;
    }
    std::string out(*s);
    // With zero major units the major part is dropped, so an amount of 0.50 is said as the minor
    // unit alone. Zero without a fraction still names its currency.
    if (*integer == "പൂജ്യം" && fraction) {
        out += cat({*fraction, " ", *minor});
    } else {
        out += cat({*integer, " ", *major});
        if (fraction) {
            out += cat({" ", *fraction, " ", *minor});
        }
    }
    if (features) {
        out += cat({" ", *features});
    }
    return out;
}

std::optional<std::string> measure(const tag::FieldList & fields) {
    Fields f(fields);
    std::optional<std::string_view> features;
    if (!optional_field(f, "morphosyntactic_features", features)) {
        return std::nullopt;
    }
    std::optional<std::string> number;
    // The number is a nested token, voiced by the same function as when it stands alone; just one
    // of the three kinds is read, and without one the units are not tried.
    if (const tag::FieldList * c = f.dict("cardinal")) {
        number = cardinal(*c);
    } else if (const tag::FieldList * d = f.dict("decimal")) {
        number = decimal(*d);
    } else if (const tag::FieldList * v = f.dict("fraction")) {
        number = fraction(*v);
    }
    const std::optional<std::string_view> units = number ? f.take("units") : std::nullopt;
    if (!units) {
        return std::nullopt;
    }
    f.preserve_order();
    if (!f.at_end()) {
        return std::nullopt;
    }
    std::string out;
    // The extra words go before the number here, whereas money puts them after the currency.
    if (features) {
        out = cat({*features, " "});
    }
    return out + *number + " " + std::string(*units);
}

std::optional<std::string> date(const tag::FieldList & fields) {
    Fields f(fields);
    std::optional<std::string_view> day;
    std::optional<std::string_view> month;
    std::optional<std::string_view> year;
    std::optional<std::string_view> era;
    // A date needs a day or a year, a day needs its month and an era needs its year. Day with
    // month, month with year and a year alone all pass; a lone month does not.
    if (!optional_field(f, "day", day) || !optional_field(f, "month", month) || !optional_field(f, "year", year) ||
        !optional_field(f, "era", era) || !f.at_end() || (!day && !year) || (day && !month) || (era && !year)) {
        return std::nullopt;
    }
    std::string out;
    // The spoken order is fixed as day, month, year, era, and a blank is added only once something
    // has been written.
    for (const std::optional<std::string_view> & part : {day, month, year, era}) {
        if (part) {
            out += out.empty() ? "" : " ";
            out += *part;
        }
    }
    return out;
}

std::optional<std::string> time(const tag::FieldList & fields) {
    Fields f(fields);
    std::optional<std::string_view> period;
    if (!optional_field(f, "day_period", period)) {
        return std::nullopt;
    }
    const std::optional<std::string_view> hours = f.take("hours");
    std::optional<std::string_view> minutes;
    std::optional<std::string_view> seconds;
    std::optional<std::string_view> zone;
    // Seconds without minutes are refused, which also guarantees that minutes holds a value
    // wherever units is true below.
    if (!hours || !optional_field(f, "minutes", minutes) || !optional_field(f, "seconds", seconds) ||
        (seconds && !minutes) || !optional_field(f, "zone", zone) || !f.at_end()) {
        return std::nullopt;
    }
    std::string out;
    if (period) {
        out = cat({*period, " "});
    }
    // Seconds or minutes under ten are said with their units: ഏഴ് മണി അഞ്ച് മിനിറ്റ്.
    bool units = seconds.has_value();
    // The minutes arrive as words, so they are compared with the words of 1 to 9. 7:05 matches
    // അഞ്ച് and takes units; 7:30 matches none and is said ഏഴ് മുപ്പത്.
    for (uint64_t n = 1; minutes && n < 10; ++n) {
        units = units || *minutes == number::cardinal_number(n);
    }
    // One becomes ഒരു before മണി, മിനിറ്റ് or സെക്കൻഡ്. The short form without units keeps ഒന്ന്,
    // so 1:30 is ഒന്ന് മുപ്പത്.
    const auto counted = [](std::string_view words) { return words == "ഒന്ന്" ? std::string_view("ഒരു") : words; };
    if (minutes && !units) {
        out += cat({*hours, " ", *minutes});
    } else {
        out += cat({counted(*hours), HOUR});
    }
    if (units) {
        out += cat({" ", counted(*minutes), " മിനിറ്റ്"});
    }
    if (seconds) {
        out += cat({" ", counted(*seconds), " സെക്കൻഡ്"});
    }
    if (zone) {
        out += cat({" ", *zone});
    }
    return out;
}

std::optional<std::string> telephone(const tag::FieldList & fields) {
    Fields f(fields);
    std::optional<std::string_view> country;
    if (!optional_field(f, "country_code", country)) {
        return std::nullopt;
    }
    std::optional<std::string_view> number = f.take("number_part");
    if (!number || !f.at_end()) {
        return std::nullopt;
    }
    // Drops one closing blank from the number part, so the spoken text does not end in it.
    if (common::ends_with(*number, " ")) {
        number->remove_suffix(1);
    }
    return country ? cat({*country, " ", *number}) : std::string(*number);
}

std::optional<std::string> electronic(const tag::FieldList & fields) {
    Fields f(fields);
    std::optional<std::string_view> protocol;
    std::optional<std::string_view> user;
    if (!optional_field(f, "protocol", protocol) || !optional_field(f, "username", user)) {
        return std::nullopt;
    }
    const std::optional<std::string_view> domain = f.take("domain");
    if (!domain || !f.at_end()) {
        return std::nullopt;
    }
    // The protocol's colon and slashes and the at sign are added as words, so the loop below
    // copies them as letters and spells out just the symbols in the fields themselves.
    std::string raw;
    if (protocol) {
        raw = cat({*protocol, " കോളൻ സ്ലാഷ് സ്ലാഷ് "});
    }
    if (user) {
        raw += cat({*user, " അറ്റ് "});
    }
    raw += *domain;
    std::string spelled;
    bool after_digit = false;
    for (size_t i = 0; i < raw.size();) {
        const char32_t c = text::next_char(raw, i);
        const int d = digit_value(c);
        // A digit word stands apart from the letters around it, which keep their own words.
        if (d >= 0) {
            // No blank is added at the very start or after a symbol word, which already ends in
            // one.
            if (!spelled.empty() && spelled.back() != ' ') {
                spelled += ' ';
            }
            spelled += number::under_hundred(static_cast<unsigned>(d));
            after_digit = true;
            continue;
        }
        const bool was_digit = after_digit;
        after_digit = false;
        const auto * symbol = std::find_if(SYMBOL_WORDS.begin(), SYMBOL_WORDS.end(),
                                          [c](const std::pair<char32_t, std::string_view> & s) { return s.first == c; });
        if (symbol != SYMBOL_WORDS.end()) {
            // Blanks on both sides keep the symbol word apart from its neighbours: a.b becomes a
            // ഡോട്ട് b.
            spelled += cat({" ", symbol->second, " "});
        } else {
            // Sets the first letter after a digit word apart, so 5g does not run together. A
            // symbol needs no such blank, because it brings its own.
            if (was_digit) {
                spelled += ' ';
            }
            text::append_utf8(spelled, c);
        }
    }
    std::string out;
    // Two symbols in a row, or a digit before the at sign, leave two blanks together. Each such
    // pair is written as one.
    for (size_t i = 0; i < spelled.size(); ++i) {
        if (spelled[i] == ' ' && i + 1 < spelled.size() && spelled[i + 1] == ' ') {
            out += ' ';
            ++i;
        } else {
            out += spelled[i];
        }
    }
    return out;
}

std::optional<std::string> roman_words(std::string_view numeral) {
    // Looks at the first row alone: it either matches the numeral exactly or the lookup gives
    // nothing.
    for (const text::Row & row : lexical::romans().exact(numeral)) {
        if (row.key == numeral) {
            return row.value;
        }
        break;
    }
    return std::nullopt;
}

std::optional<std::string> roman(const tag::FieldList & fields) {
    Fields f(fields);
    f.preserve_order();
    // Three shapes are tried in turn: ready ordinal words with an optional key word, a key word
    // before a numeral, and a numeral before a key word. In the last two the numeral is still in
    // Roman letters and goes through roman_words, and the key word keeps its side of the number.
    if (const std::optional<std::string_view> ordinal = f.take("default_ordinal")) {
        std::optional<std::string_view> key;
        if (!optional_field(f, "key_cardinal", key) || !f.at_end()) {
            return std::nullopt;
        }
        return key ? cat({*ordinal, " ", *key}) : std::string(*ordinal);
    }
    if (const std::optional<std::string_view> key = f.take("key_cardinal")) {
        const std::optional<std::string_view> integer = f.take("integer");
        const std::optional<std::string> words = integer ? roman_words(*integer) : std::nullopt;
        if (!words || !f.at_end()) {
            return std::nullopt;
        }
        return cat({*key, " ", *words});
    }
    const std::optional<std::string_view> integer = f.take("integer");
    const std::optional<std::string> words = integer ? roman_words(*integer) : std::nullopt;
    const std::optional<std::string_view> key = words ? f.take("key_cardinal") : std::nullopt;
    if (!key || !f.at_end()) {
        return std::nullopt;
    }
    return cat({*words, " ", *key});
}

using Verbalizer = std::optional<std::string> (*)(const tag::FieldList &);

// A new class needs a row here, or one returns nothing for it. The keys differ, so at most one row
// matches a field.
constexpr std::array<std::pair<std::string_view, Verbalizer>, 10> CLASSES = {{
    {"date", date},
    {"time", time},
    {"money", money},
    {"roman", roman},
    {"decimal", decimal},
    {"measure", measure},
    {"cardinal", cardinal},
    {"fraction", fraction},
    {"telephone", telephone},
    {"electronic", electronic},
}};

std::optional<std::string> ordinal(const tag::FieldList & fields) {
    // The classifier has already joined the ordinal ending to the word, so the value is passed on
    // as it is. Any additional field makes the token unreadable.
    if (fields.size() != 1 || fields[0].key != "integer") {
        return std::nullopt;
    }
    const std::optional<std::string_view> v = common::str_value(fields[0].value);
    return v ? std::optional<std::string>(*v) : std::nullopt;
}

}  // namespace

// Joins an ending to the last word by sound. The rules are tried from top to bottom and the first
// that fits returns, so rules for particular endings must stay above the general ones at the end.
// Each cut of three bytes removes one Malayalam sign, virama or anusvara, that the test before it
// has found. Where no joining rule fits, the ending is mostly set off with a hyphen.
std::string with_ending(std::string_view words, std::string_view ending) {
    std::string out(words);
    // An ending written with its own tt takes the place of a final am (ആയിരത്തിലധികം);
    // after another word it keeps its hyphen.
    if (common::starts_with(ending, "ത്ത")) {
        if (common::ends_with(out, "\u0D02")) {
            out.resize(out.size() - 3);
        } else {
            out += '-';
        }
        return out + std::string(ending);
    }
    // The plural before a case ending turns a final virama to u and a final am to ngng
    // (തൊണ്ണൂറുകളിൽ, രണ്ടായിരങ്ങളിൽ).
    if (common::starts_with(ending, "കള")) {
        if (common::ends_with(out, "\u0D4D")) {
            out.resize(out.size() - 3);
            return out + "\u0D41" + std::string(ending);
        }
        if (common::ends_with(out, "\u0D02")) {
            out.resize(out.size() - 3);
            // The ending gives up its own ക, because ങ്ങ takes its place: രണ്ടായിരം with കളിൽ
            // becomes രണ്ടായിരങ്ങളിൽ.
            return out + "ങ്ങ" + std::string(ending.substr(std::string_view("ക").size()));
        }
        return out + '-' + std::string(ending);
    }
    // An age's ending turns a final virama to u (ഇരുപത്തിയഞ്ചുകാരൻ).
    if (common::starts_with(ending, "കാര")) {
        if (common::ends_with(out, "\u0D4D")) {
            out.resize(out.size() - 3);
            out += "\u0D41";
        }
        return out + std::string(ending);
    }
    // The sociative ഓടെ joins as a vowel sign: നാൽപ്പതോടെ, മണിയോടെ, ആയിരത്തോടെ.
    if (common::starts_with(ending, "ഓ")) {
        // The independent vowel is swapped for its sign, which must sit on a consonant: പത്ത്
        // gives പത്തോടെ. After a final i the consonant is an added യ, and after anusvara it is
        // ത്ത. The hyphen case keeps the ending as written.
        const std::string rest = "\u0D4B" + std::string(ending.substr(std::string_view("ഓ").size()));
        if (common::ends_with(out, "\u0D4D")) {
            out.resize(out.size() - 3);
            return out + rest;
        }
        if (common::ends_with(out, "\u0D3F")) {
            return out + "യ" + rest;
        }
        if (common::ends_with(out, "\u0D02")) {
            out.resize(out.size() - 3);
            return out + "ത്ത" + rest;
        }
        return out + '-' + std::string(ending);
    }
    // ആയി after a final virama joins as a vowel sign (സെൽഷ്യസായി).
    if (common::starts_with(ending, "ആ") && common::ends_with(out, "\u0D4D")) {
        out.resize(out.size() - 3);
        return out + "\u0D3E" + std::string(ending.substr(std::string_view("ആ").size()));
    }
    // The dative after a final i doubles k (പത്ത് മണിക്ക്, മണിക്കും, മണിക്കകം).
    if (common::ends_with(out, "\u0D3F") && (ending == "ന്" || ending == "നും" || ending == "നകം")) {
        // Cutting ന from the ending leaves its virama, vowel sign or last syllable to follow the
        // doubled k, so ന് turns into ക്ക്.
        return out + "ക്ക" + std::string(ending.substr(std::string_view("ന").size()));
    }
    // The locative after a final i takes y (കോടിയിൽ).
    if (common::ends_with(out, "\u0D3F") && ending == "ൽ") {
        return out + "യി" + std::string(ending);
    }
    // A final chillu gives back its consonant before the linking i; r is the loanwords' (കിലോമീറ്ററിൽ).
    static constexpr std::pair<std::string_view, std::string_view> CHILLUS[] = {
        {"ൺ", "ണ"}, {"ൻ", "ന"}, {"ർ", "റ"}, {"ൽ", "ല"}, {"ൾ", "ള"}};
    // The chillu is replaced, not followed: മീറ്റർ with ൽ loses ർ and becomes മീറ്ററിൽ.
    for (const auto & [chillu, consonant] : CHILLUS) {
        if (common::ends_with(out, chillu)) {
            out.resize(out.size() - chillu.size());
            return out + std::string(consonant) + "\u0D3F" + std::string(ending);
        }
    }
    // The general case for a final virama puts a linking i in its place, so പത്ത് with ന് becomes
    // പത്തിന്.
    if (common::ends_with(out, "\u0D4D")) {
        out.resize(out.size() - 3);
        out += "\u0D3F";
    } else if (common::ends_with(out, "ഗ്രാം")) {
        // The gram keeps its m (കിലോഗ്രാമിൽ).
        out.resize(out.size() - 3);
        out += "മി";
    } else if (common::ends_with(out, "\u0D02")) {
        // Other words in am take ത്തി, as in ആയിരത്തിൽ from ആയിരം with ൽ.
        out.resize(out.size() - 3);
        out += "ത്തി";
    } else {
        out += '-';
    }
    return out + std::string(ending);
}

std::optional<std::string> one(const tag::FieldList & fields) {
    // Takes exactly one token; a list that is empty or longer gives nothing.
    if (fields.size() != 1) {
        return std::nullopt;
    }
    const tag::Field & field = fields[0];
    if (field.key == "name") {
        const std::optional<std::string_view> v = common::str_value(field.value);
        return v ? std::optional<std::string>(common::nbsp_as_space(*v)) : std::nullopt;
    }
    // Apart from a name, a token must hold nested fields, as the class functions read nothing
    // else.
    if (field.value.kind != tag::Value::Kind::Dict) {
        return std::nullopt;
    }
    std::optional<std::string> out;
    if (field.key == "ordinal") {
        out = ordinal(field.value.dict);
    }
    for (const auto & entry : CLASSES) {
        if (entry.first == field.key) {
            out = entry.second(field.value.dict);
        }
    }
    // Still empty if the class is unknown or its function refused the fields; both cases look the
    // same to the caller.
    if (!out) {
        return std::nullopt;
    }
    return common::nbsp_as_space(*out);
}

}  // namespace talvex_textnorm::lang::ml::verbalize
