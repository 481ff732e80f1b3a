/*
 * Turns a parsed tag back into spoken Gujarati words. token is the entry for one token: it checks
 * the token's shape, picks the function for its class and passes it the field list. Those
 * functions read the list through a Fields cursor, asking for fields in the order they are
 * expected, and most end in done, which refuses leftovers. An empty optional means the tag does
 * not have an accepted form, and it is handed up unchanged through the nested calls. Comparisons
 * and roots are the exception to reading in order, as their words come after the number.
 */
#include "verbalize.h"

#include "../common.h"
#include "electronic.h"
#include "roman.h"

namespace talvex_textnorm::lang::gu::verbalize {

namespace {

using common::Fields;
using Words = std::optional<std::string>;

// The sign prefix: empty without a `negative` field, none for an unreadable one.
Words sign(Fields & f, bool roots = false) {
    // An absent field and an unusable one must stay apart: the first gives an empty prefix and the
    // second rejects the tag.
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
    // Said after the measure (said_after), or after the number (root_after) where it takes a
    // root (`roots`).
    if (*negative.value == "square_root" || *negative.value == "cube_root") {
        return roots ? std::optional<std::string>(std::string()) : std::nullopt;
    }
    // Nothing is said in front; measure or token adds the comparison once the words before it are
    // complete.
    if (*negative.value == "less_than" || *negative.value == "more_than") {
        return std::string();
    }
    // Any other value is itself the spoken prefix and is put before the number as it stands.
    return *negative.value == "true" ? std::string("નકારાત્મક ") : std::string(*negative.value) + " ";
}

// The words of one of `signs` in the fields' "negative" value, said after the number, or none.
std::string_view sign_after(const tag::FieldList & fields,
                            std::initializer_list<std::pair<std::string_view, std::string_view>> signs) {
    // Searches the field list directly, so it works after sign has moved the cursor past the
    // field. The result points to string literals and outlives the temporary `signs` list.
    for (const tag::Field & field : fields) {
        const std::optional<std::string_view> value =
            field.key == "negative" ? common::str_value(field.value) : std::nullopt;
        for (const auto & [sign, words] : signs) {
            if (value == sign) {
                return words;
            }
        }
    }
    return {};
}

// The words of a comparison said after the measure ("< 10 kg" is દસ કિલોગ્રામ કરતાં ઓછા), or none.
std::string_view said_after(const tag::FieldList & fields) {
    return sign_after(fields, {{"less_than", " કરતાં ઓછા"}, {"more_than", " કરતાં વધુ"}});
}

// The words of a root said after its number ("√16" is સોળનું વર્ગમૂળ), or none.
std::string_view root_after(const tag::FieldList & fields) {
    return sign_after(fields, {{"square_root", "નું વર્ગમૂળ"}, {"cube_root", "નું ઘનમૂળ"}});
}

// An optional field that is absent, or a string; nothing for any other value.
bool optional_field(Fields & f, std::string_view name, std::optional<std::string_view> & value) {
    // `value` is set in either case, so a caller must test the result before it takes an empty
    // `value` to mean absent.
    const Fields::Optional o = f.opt(name);
    value = o.value;
    return !o.error;
}

std::string str(std::string_view s) {
    return std::string(s);
}

// Accepts the words only when every field has been read. This is what turns an unexpected,
// repeated or misplaced field into a refusal instead of dropping it from the speech.
Words done(Fields & f, std::string words) {
    if (!f.at_end()) {
        return std::nullopt;
    }
    return words;
}

// The clock form with hours.
Words clock_fields(Fields & f) {
    // Serves a single time and both ends of a range. It asks for period, hours, minutes, seconds
    // and zone, of which only hours is required, and seconds need minutes.
    std::optional<std::string_view> period;
    if (!optional_field(f, "period", period)) {
        return std::nullopt;
    }
    const std::optional<std::string_view> hours = f.take("hours");
    if (!hours) {
        return std::nullopt;
    }
    std::optional<std::string_view> minutes;
    std::optional<std::string_view> seconds;
    std::optional<std::string_view> zone;
    if (!optional_field(f, "minutes", minutes) || !optional_field(f, "seconds", seconds) ||
        !optional_field(f, "zone", zone) || (seconds && !minutes)) {
        return std::nullopt;
    }
    std::string words = period ? str(*period) + " " : std::string();
    // Midnight's hour 00 is said as twelve.
    words += *hours == "શૂન્ય" ? "બાર" : *hours;
    // Without minutes the hour takes the o'clock word: "દસ" gives દસ વાગ્યે. With "ત્રીસ" as
    // minutes it becomes દસ વાગીને ત્રીસ મિનિટ.
    words += minutes ? " વાગીને " + str(*minutes) + " મિનિટ" : std::string(" વાગ્યે");
    if (seconds) {
        words += " " + str(*seconds) + " સેકન્ડ";
    }
    if (zone) {
        words += " " + str(*zone);
    }
    return done(f, words);
}

}  // namespace

// Says the root itself but leaves a comparison to its caller, because in a measure the unit must
// come between the number and the comparison.
Words cardinal(const tag::FieldList & fields) {
    Fields f(fields);
    const Words prefix = sign(f, true);
    if (!prefix) {
        return std::nullopt;
    }
    const std::optional<std::string_view> integer = f.take("integer");
    if (!integer) {
        return std::nullopt;
    }
    return done(f, *prefix + str(*integer) + str(root_after(fields)));
}

Words decimal(const tag::FieldList & fields) {
    Fields f(fields);
    const Words prefix = sign(f, true);
    if (!prefix) {
        return std::nullopt;
    }
    const std::optional<std::string_view> integer = f.take("integer_part");
    std::optional<std::string_view> fraction;
    std::optional<std::string_view> quantity;
    // A decimal needs a fraction, a quantity or both; an integer part alone is refused here and
    // belongs to cardinal.
    if (!integer || integer->empty() || !optional_field(f, "fractional_part", fraction) ||
        !optional_field(f, "quantity", quantity) || (!fraction && !quantity)) {
        return std::nullopt;
    }
    std::string words = *prefix + str(*integer);
    if (fraction) {
        words += " દશાંશ " + str(*fraction);
    }
    if (quantity) {
        words += " " + str(*quantity);
    }
    return done(f, words + str(root_after(fields)));
}

Words fraction(const tag::FieldList & fields) {
    Fields f(fields);
    const Words prefix = sign(f);
    if (!prefix) {
        return std::nullopt;
    }
    // This field holds the complete wording of the fraction, so it may not be followed by a
    // numerator or denominator; done refuses the tag if one is left.
    if (const std::optional<std::string_view> features = f.take("morphosyntactic_features")) {
        return done(f, *prefix + str(*features));
    }
    std::string words = *prefix;
    if (const std::optional<std::string_view> whole = f.take("integer_part")) {
        words += str(*whole) + " પૂર્ણાંક ";
    }
    const std::optional<std::string_view> numerator = f.take("numerator");
    // The denominator is asked for only after a numerator was found, so one test covers both being
    // missing.
    const std::optional<std::string_view> denominator = numerator ? f.take("denominator") : std::nullopt;
    if (!denominator) {
        return std::nullopt;
    }
    return done(f, words + str(*numerator) + " ના છેદમાં " + str(*denominator));
}

// Accepts two layouts: amount before currency, for whole amounts only, and currency before amount,
// which may carry a fraction and a minor unit. The first field decides which one is read, and this
// relies on a failed take leaving the cursor in place.
Words money(const tag::FieldList & fields) {
    Fields f(fields);
    const Words prefix = sign(f);
    if (!prefix) {
        return std::nullopt;
    }
    std::string body;
    if (const std::optional<std::string_view> integer = f.take("integer_part")) {
        const std::optional<std::string_view> major = f.take("currency_maj");
        if (!major) {
            return std::nullopt;
        }
        body = str(*integer) + " " + str(*major);
    } else {
        const std::optional<std::string_view> major = f.take("currency_maj");
        const std::optional<std::string_view> amount = major ? f.take("integer_part") : std::nullopt;
        std::optional<std::string_view> fraction;
        std::optional<std::string_view> minor;
        if (!amount || !optional_field(f, "fractional_part", fraction) || !optional_field(f, "currency_min", minor) ||
            (minor && !fraction)) {
            return std::nullopt;
        }
        if (!fraction) {
            body = str(*amount) + " " + str(*major);
        } else if (!minor) {
            // Without a minor unit the fraction is read as a decimal and the currency comes last.
            // With "પાંચ", "બે" and "રૂપિયા" the body is પાંચ દશાંશ બે રૂપિયા.
            body = str(*amount) + " દશાંશ " + str(*fraction) + " " + str(*major);
        } else if (*amount == "શૂન્ય") {
            body = str(*fraction) + " " + str(*minor);
        } else {
            body = str(*amount) + " " + str(*major) + " " + str(*fraction) + " " + str(*minor);
        }
    }
    std::optional<std::string_view> features;
    if (!optional_field(f, "morphosyntactic_features", features)) {
        return std::nullopt;
    }
    return done(f, *prefix + body + (features ? " " + str(*features) : std::string()));
}

Words measure(const tag::FieldList & fields) {
    Fields f(fields);
    // Units in first place are accepted only for the value "address", where the cardinal is said
    // without any unit word. The same value after a number is refused further down.
    if (const std::optional<std::string_view> units = f.take("units")) {
        const tag::FieldList * number = *units == "address" ? f.dict("cardinal") : nullptr;
        if (number == nullptr) {
            return std::nullopt;
        }
        f.preserve_order();
        const Words words = cardinal(*number);
        return words ? done(f, *words) : std::nullopt;
    }
    Words number;
    // The comparison is read from the inner number's fields but held back until the unit is said:
    // દસ, then કિલોગ્રામ, then કરતાં ઓછા.
    std::string_view after;
    if (const tag::FieldList * c = f.dict("cardinal")) {
        number = cardinal(*c);
        after = said_after(*c);
    } else if (const tag::FieldList * d = f.dict("decimal")) {
        number = decimal(*d);
        after = said_after(*d);
    }
    // `number` is empty both when neither dictionary was found and when its words were refused;
    // units are then not read and the measure fails.
    const std::optional<std::string_view> units = number ? f.take("units") : std::nullopt;
    if (!units || *units == "address") {
        return std::nullopt;
    }
    return done(f, *number + " " + str(*units) + str(after));
}

Words date(const tag::FieldList & fields) {
    Fields f(fields);
    // With the era in front the order of the fields is the spoken order, so the preserve_order
    // mark is required here.
    if (!fields.empty() && fields[0].key == "era") {
        const std::optional<std::string_view> era = f.take("era");
        const std::optional<std::string_view> year = era ? f.take("year") : std::nullopt;
        if (!year || !f.preserve_order()) {
            return std::nullopt;
        }
        return done(f, str(*era) + " " + str(*year));
    }
    std::optional<std::string_view> parts[4];
    const char * names[4] = {"day", "month", "year", "era"};
    for (size_t i = 0; i < 4; ++i) {
        if (!optional_field(f, names[i], parts[i])) {
            return std::nullopt;
        }
    }
    const bool day = parts[0].has_value();
    // What passes is a day with its month, a month with its year, or a year alone. A year may
    // follow the day and month, and an era is allowed only with a year.
    if ((day && !parts[1]) || (parts[3] && !parts[2]) || (!day && !parts[2])) {
        return std::nullopt;
    }
    std::string words;
    for (const std::optional<std::string_view> & p : parts) {
        if (p) {
            words += (words.empty() ? "" : " ") + str(*p);
        }
    }
    return done(f, words);
}

Words clock(const tag::FieldList & fields) {
    Fields f(fields);
    if (!fields.empty() && fields[0].key == "start") {
        const tag::FieldList * start = f.dict("start");
        const tag::FieldList * end = start ? f.dict("end") : nullptr;
        // A range must carry preserve_order and nothing after it, the form the time tagger writes.
        if (end == nullptr || !f.preserve_order() || !f.at_end()) {
            return std::nullopt;
        }
        Fields s(*start);
        Fields e(*end);
        const Words from = clock_fields(s);
        const Words to = from ? clock_fields(e) : std::nullopt;
        if (!to) {
            return std::nullopt;
        }
        // From a whole hour is said of the word's other form, દસ વાગ્યાથી.
        constexpr std::string_view AT = " વાગ્યે";
        // Only a start without minutes and zone ends in the o'clock word. દસ વાગ્યે to બાર વાગ્યે
        // becomes દસ વાગ્યાથી બાર વાગ્યે, while a start with minutes keeps its words and takes થી.
        if (common::ends_with(*from, AT)) {
            return from->substr(0, from->size() - AT.size()) + " વાગ્યાથી " + *to;
        }
        return *from + " થી " + *to;
    }
    return clock_fields(f);
}

Words roman_v(const tag::FieldList & fields) {
    Fields f(fields);
    // The result is not tested, here or at the end, so the mark may stand before the fields, after
    // them or not at all.
    f.preserve_order();
    std::string words;
    if (const std::optional<std::string_view> key = f.take("key_cardinal")) {
        const std::optional<std::string_view> integer = f.take("integer");
        // The numeral must be readable even when an ordinal is given and said in its place. In the
        // branch without a leading key an ordinal is enough.
        std::optional<std::string_view> spoken = integer ? roman::spoken(*integer) : std::nullopt;
        // After a regnal name the numeral is its ordinal.
        std::optional<std::string_view> ordinal;
        if (!spoken || !optional_field(f, "default_ordinal", ordinal)) {
            return std::nullopt;
        }
        words = str(*key) + " " + str(ordinal ? *ordinal : *spoken);
    } else {
        const std::optional<std::string_view> integer = f.take("integer");
        std::optional<std::string_view> ordinal;
        std::optional<std::string_view> key_after;
        if (!integer || !optional_field(f, "default_ordinal", ordinal) ||
            !optional_field(f, "key_cardinal", key_after)) {
            return std::nullopt;
        }
        const std::optional<std::string_view> spoken = ordinal ? ordinal : roman::spoken(*integer);
        if (!spoken) {
            return std::nullopt;
        }
        words = str(*spoken) + (key_after ? " " + str(*key_after) : std::string());
    }
    f.preserve_order();
    return done(f, words);
}

Words telephone(const tag::FieldList & fields) {
    Fields f(fields);
    std::optional<std::string_view> country;
    if (!optional_field(f, "country_code", country)) {
        return std::nullopt;
    }
    std::optional<std::string_view> number = f.take("number_part");
    std::optional<std::string_view> extension;
    if (!number || !optional_field(f, "extension", extension)) {
        return std::nullopt;
    }
    // Trailing blanks are cut so that a following extension is parted from the number by one
    // space.
    while (!number->empty() && number->back() == ' ') {
        number->remove_suffix(1);
    }
    std::string words = country ? str(*country) + " " : std::string();
    words += *number;
    if (extension) {
        words += " " + str(*extension);
    }
    return done(f, words);
}

Words token(const tag::FieldList & fields) {
    // One token holds exactly one class or name; an empty list is refused too, which makes the
    // access to fields[0] valid.
    if (fields.size() != 1) {
        return std::nullopt;
    }
    const tag::Field & field = fields[0];
    if (field.key == "name") {
        const std::optional<std::string_view> value = common::str_value(field.value);
        // A plain blank inside a name is refused. Names of several words arrive with no-break
        // spaces, which pass here and are kept in the result.
        if (!value || value->find(' ') != std::string_view::npos) {
            return std::nullopt;
        }
        return str(*value);
    }
    if (field.value.kind != tag::Value::Kind::Dict) {
        return std::nullopt;
    }
    const tag::FieldList & list = field.value.dict;
    if (field.key == "ordinal") {
        Fields f(list);
        const std::optional<std::string_view> integer = f.take("integer");
        return integer && f.at_end() ? Words(str(*integer)) : std::nullopt;
    }
    using Verbalizer = Words (*)(const tag::FieldList &);
    // The key selects the function by exact match, and an unlisted class gives no words. A
    // comparison on a bare cardinal or decimal is added after the call; measure has placed its own
    // by then, so it is left out of that step.
    static const std::pair<std::string_view, Verbalizer> CLASSES[] = {
        {"date", date},         {"time", clock},         {"money", money},
        {"roman", roman_v},     {"decimal", decimal},    {"measure", measure},
        {"cardinal", cardinal}, {"fraction", fraction},  {"telephone", telephone},
        {"electronic", electronic::verbalize},
    };
    for (const auto & entry : CLASSES) {
        if (entry.first != field.key) {
            continue;
        }
        Words words = entry.second(list);
        // A number alone says its comparison after it: "< 0.05" is શૂન્ય દશાંશ શૂન્ય પાંચ કરતાં ઓછા.
        if (words && (field.key == "cardinal" || field.key == "decimal")) {
            *words += said_after(list);
        }
        return words;
    }
    return std::nullopt;
}

}  // namespace talvex_textnorm::lang::gu::verbalize
