/*
 * Turns tagged tokens into the Punjabi words that are spoken for them. split walks the token list,
 * token picks a reader by the class key, and that reader pulls its fields through a cursor,
 * common::Fields, joining their values with fixed words. Having no value means failure at each
 * level, so one token that no reader accepts makes the whole sentence fail. The cursor is the
 * state the helpers share: sign reads from it before the number or amount does, and done comes
 * last because it refuses a reading that leaves fields unread.
 */
#include "verbalize.h"

#include "../../permute.h"
#include "../../text.h"
#include "graph_utils.h"

namespace talvex_textnorm::lang::pa::verbalize {

namespace {

using graph_utils::Table;
using Text = std::optional<std::string>;

constexpr std::string_view POINT = " ਦਸ਼ਮਲਵ ";
// A closed list: number_of rejects a decimal whose quantity is not spelled exactly like one of
// these entries.
constexpr std::string_view QUANTITY_WORDS[] = {"ਹਜ਼ਾਰ", "ਲੱਖ", "ਕਰੋੜ", "ਅਰਬ", "ਖਰਬ", "ਮਿਲੀਅਨ", "ਬਿਲੀਅਨ", "ਟ੍ਰਿਲੀਅਨ"};

bool has_space(std::string_view s) {
    return s.find(' ') != std::string_view::npos;
}

// A reader's text when it consumed every field.
Text done(const common::Fields & c, std::string text) {
    if (!c.at_end()) {
        return std::nullopt;
    }
    return text;
}

// Reads sign, integer and, for a decimal, the fraction and scale word, but leaves the check for
// unread fields to number. A decimal with integer_part ਦੋ, fractional_part ਪੰਜ and quantity ਲੱਖ
// becomes "ਦੋ ਦਸ਼ਮਲਵ ਪੰਜ ਲੱਖ".
Text number_of(std::string_view cls, common::Fields & c) {
    Text out = sign(c);
    if (!out) {
        return std::nullopt;
    }
    const std::optional<std::string_view> integer = c.take(cls == "cardinal" ? "integer" : "integer_part");
    if (!integer) {
        return std::nullopt;
    }
    *out += *integer;
    if (cls == "decimal") {
        const common::Fields::Optional fractional = c.opt("fractional_part");
        // An error is handed on in place of the next read, so nothing more is taken from the
        // cursor after a failure. The other readers chain their optional fields the same way and
        // then test only the last one.
        const common::Fields::Optional quantity = fractional.error ? fractional : c.opt("quantity");
        // A decimal needs a fraction, a scale word or both; an integer part alone is refused here.
        if (fractional.error || quantity.error || (!fractional.value && !quantity.value)) {
            return std::nullopt;
        }
        if (fractional.value) {
            *out += std::string(POINT) + std::string(*fractional.value);
        }
        if (quantity.value) {
            if (std::find(std::begin(QUANTITY_WORDS), std::end(QUANTITY_WORDS), *quantity.value) == std::end(QUANTITY_WORDS)) {
                return std::nullopt;
            }
            *out += " " + std::string(*quantity.value);
        }
    }
    return out;
}

Text ordinal(common::Fields & c) {
    const std::optional<std::string_view> integer = c.take("integer");
    if (!integer) {
        return std::nullopt;
    }
    return done(c, std::string(*integer));
}

// The words of a comparison said after the measure ("< 10 kg" is ਦਸ ਕਿਲੋਗ੍ਰਾਮ ਤੋਂ ਘੱਟ), or none.
std::string_view said_after(const tag::FieldList & fields) {
    // Scans the list itself instead of a cursor, so it works after the cursor has already consumed
    // the field. sign accepts these same values but gives no words for them, which keeps the
    // comparison from being said twice.
    for (const tag::Field & f : fields) {
        const std::optional<std::string_view> value = f.key == "negative" ? common::str_value(f.value) : std::nullopt;
        if (value == "less_than") {
            return " ਤੋਂ ਘੱਟ";
        }
        if (value == "more_than") {
            return " ਤੋਂ ਵੱਧ";
        }
    }
    return {};
}

// The words of a root said after its number ("√16" is ਸੋਲਾਂ ਦਾ ਵਰਗਮੂਲ), or none.
std::string_view root_after(const tag::FieldList & fields) {
    // Kept apart from said_after because the place differs: number adds the root words straight
    // after the number, while the comparison waits until a measure's unit has been said.
    for (const tag::Field & f : fields) {
        const std::optional<std::string_view> value = f.key == "negative" ? common::str_value(f.value) : std::nullopt;
        if (value == "square_root") {
            return " ਦਾ ਵਰਗਮੂਲ";
        }
        if (value == "cube_root") {
            return " ਦਾ ਘਣਮੂਲ";
        }
    }
    return {};
}

// The number sits in a nested dict, cardinal tried before decimal, and number reads it with a
// cursor of its own. Both levels must therefore be fully consumed: number checks the inner fields,
// done the outer ones.
Text measure(common::Fields & c) {
    const tag::FieldList * inner = c.dict("cardinal");
    std::string_view cls = "cardinal";
    if (!inner) {
        inner = c.dict("decimal");
        cls = "decimal";
    }
    if (!inner) {
        return std::nullopt;
    }
    const Text n = number(cls, *inner);
    const std::optional<std::string_view> units = n ? c.take("units") : std::nullopt;
    if (!units) {
        return std::nullopt;
    }
    // The order is number, unit, comparison. Adding the comparison inside number would put it
    // before the unit.
    return done(c, *n + " " + std::string(*units) + std::string(said_after(*inner)));
}

Text fraction(common::Fields & c) {
    const common::Fields::Optional negative = c.opt("negative");
    // Stricter than sign: "true" is the only value allowed, so a fraction marked "approx" or
    // "minus" fails.
    if (negative.error || (negative.value && *negative.value != "true")) {
        return std::nullopt;
    }
    std::string out = negative.value ? "ਰਿਣ " : "";
    const common::Fields::Optional features = c.opt("morphosyntactic_features");
    if (features.error) {
        return std::nullopt;
    }
    // A ready-made reading replaces the numerator and denominator altogether; if those fields are
    // present as well, done finds them unread and fails.
    if (features.value) {
        return done(c, out + std::string(*features.value));
    }
    const common::Fields::Optional whole = c.opt("integer_part");
    const std::optional<std::string_view> numerator = whole.error ? std::nullopt : c.take("numerator");
    const std::optional<std::string_view> denominator = numerator ? c.take("denominator") : std::nullopt;
    // This one test covers a bad whole part, a missing numerator and a missing denominator, since
    // each failure above leaves the denominator empty.
    if (!denominator) {
        return std::nullopt;
    }
    if (whole.value) {
        out += std::string(*whole.value) + " ਅਤੇ ";
    }
    // With whole part ਦੋ, numerator ਇੱਕ and denominator ਤਿੰਨ the result is "ਦੋ ਅਤੇ ਇੱਕ ਬਟਾ ਤਿੰਨ";
    // without a whole part it starts at ਇੱਕ.
    return done(c, out + std::string(*numerator) + " ਬਟਾ " + std::string(*denominator));
}

Text date(common::Fields & c) {
    c.preserve_order();
    const common::Fields::Optional order = c.opt("field_order");
    // The field_order value is checked for being exactly one code point and then not used again;
    // it has no effect on the words.
    if (order.error || (order.value && text::decode_utf8(*order.value).size() != 1)) {
        return std::nullopt;
    }
    const common::Fields::Optional era_only = c.opt("era");
    if (era_only.error) {
        return std::nullopt;
    }
    // An era found before any other date part must be the entire date. An era that goes with a
    // day, month or year is read after the year instead.
    if (era_only.value) {
        return done(c, std::string(*era_only.value));
    }
    common::Fields::Optional day = c.opt("day");
    const common::Fields::Optional month = day.error ? day : c.opt("month");
    if (month.error) {
        return std::nullopt;
    }
    // The day is asked for a second time after the month, which accepts month-first fields. That
    // form is allowed only when the month is found in MONTH_WORDS.
    if (!day.value && month.value) {
        day = c.opt("day");
        if (day.error) {
            return std::nullopt;
        }
        if (day.value && !graph_utils::lookup(Table::MONTH_WORDS, *month.value)) {
            return std::nullopt;
        }
    }
    const common::Fields::Optional year = c.opt("year");
    const common::Fields::Optional era = year.error ? year : c.opt("era");
    // A day needs a month, and at least a month or a year must be present. Month alone, year
    // alone, and month with year all pass.
    if (era.error || (day.value && !month.value) || (!day.value && !month.value && !year.value)) {
        return std::nullopt;
    }
    std::string out;
    // The spoken order is fixed as day, month, year, era, even when the month was read before the
    // day.
    const common::Fields::Optional * parts[] = {&day, &month, &year, &era};
    for (const common::Fields::Optional * part : parts) {
        if (part->value) {
            if (!out.empty()) {
                out += ' ';
            }
            out += *part->value;
        }
    }
    return done(c, out);
}

// There are two forms: a ready-made reading that only a zone may follow, or separate clock fields
// with hours required.
Text time(common::Fields & c) {
    const common::Fields::Optional features = c.opt("morphosyntactic_features");
    if (features.error) {
        return std::nullopt;
    }
    if (features.value) {
        const common::Fields::Optional zone = c.opt("zone");
        if (zone.error) {
            return std::nullopt;
        }
        return done(c, std::string(*features.value) + (zone.value ? " " + std::string(*zone.value) : ""));
    }
    const common::Fields::Optional suffix = c.opt("suffix");
    const std::optional<std::string_view> hours = suffix.error ? std::nullopt : c.take("hours");
    if (!hours) {
        return std::nullopt;
    }
    const common::Fields::Optional minutes = c.opt("minutes");
    const common::Fields::Optional seconds = minutes.error ? minutes : c.opt("seconds");
    const common::Fields::Optional zone = seconds.error ? seconds : c.opt("zone");
    if (zone.error) {
        return std::nullopt;
    }
    // The suffix is said before the hour.
    std::string out = suffix.value ? std::string(*suffix.value) + " " : "";
    out += *hours;
    // The hour phrase depends on what follows: hours ਤਿੰਨ with minutes ਦਸ gives "ਤਿੰਨ ਵੱਜ ਕੇ ਦਸ
    // ਮਿੰਟ", while hours ਤਿੰਨ alone gives "ਤਿੰਨ ਵਜੇ". Seconds without minutes also take the first
    // form.
    if (minutes.value || seconds.value) {
        out += " ਵੱਜ ਕੇ";
        if (minutes.value) {
            out += " " + std::string(*minutes.value) + " ਮਿੰਟ";
        }
        if (seconds.value) {
            out += " " + std::string(*seconds.value) + " ਸਕਿੰਟ";
        }
    } else {
        out += " ਵਜੇ";
    }
    if (zone.value) {
        out += " " + std::string(*zone.value);
    }
    return done(c, out);
}

// The position of currency_maj selects the form. Currency first means an amount with a fractional
// part, which is then required; integer first means a whole amount followed by its currency.
Text money(common::Fields & c) {
    Text out = sign(c);
    if (!out) {
        return std::nullopt;
    }
    const common::Fields::Optional major_first = c.opt("currency_maj");
    if (major_first.error) {
        return std::nullopt;
    }
    if (major_first.value) {
        const std::optional<std::string_view> integer = c.take("integer_part");
        const std::optional<std::string_view> fractional = integer ? c.take("fractional_part") : std::nullopt;
        // When the integer or fraction is missing, an Optional with its error set stands in, so
        // the test below rejects both cases together.
        const common::Fields::Optional minor = fractional ? c.opt("currency_min") : common::Fields::Optional{true, {}};
        // Only a minor unit needs its currency in the table: a decimal amount of a currency
        // without one ("CHF5.25") is still spoken.
        if (minor.error || (minor.value && !graph_utils::lookup(Table::MINOR_UNITS, *major_first.value))) {
            return std::nullopt;
        }
        // Integer ਪੰਜ, major ਰੁਪਏ, fraction ਪੰਜਾਹ and minor ਪੈਸੇ give "ਪੰਜ ਰੁਪਏ ਪੰਜਾਹ ਪੈਸੇ". If
        // the integer is ਸਿਫ਼ਰ the major part is dropped, leaving "ਪੰਜਾਹ ਪੈਸੇ"; that test compares
        // bytes, so the zero word must be encoded exactly as in this literal. Without a minor unit
        // the fraction is read after the point and the currency comes last.
        if (minor.value) {
            *out += *integer == "ਸਿਫ਼ਰ" ? std::string(*fractional) + " " + std::string(*minor.value)
                                        : std::string(*integer) + " " + std::string(*major_first.value) + " " +
                                              std::string(*fractional) + " " + std::string(*minor.value);
        } else {
            *out += std::string(*integer) + std::string(POINT) + std::string(*fractional) + " " +
                    std::string(*major_first.value);
        }
    } else {
        // No fraction is read in this form, so a fractional_part among the fields makes the
        // reading fail.
        const std::optional<std::string_view> integer = c.take("integer_part");
        const std::optional<std::string_view> major = integer ? c.take("currency_maj") : std::nullopt;
        if (!major) {
            return std::nullopt;
        }
        *out += std::string(*integer) + " " + std::string(*major);
    }
    const common::Fields::Optional features = c.opt("morphosyntactic_features");
    if (features.error) {
        return std::nullopt;
    }
    if (features.value) {
        *out += " " + std::string(*features.value);
    }
    return done(c, *out);
}

// A key_cardinal word may stand before the numeral, after it, or both, and is spoken on the side
// where it was read.
Text roman(common::Fields & c) {
    c.preserve_order();
    std::string out;
    const common::Fields::Optional before = c.opt("key_cardinal");
    if (before.error) {
        return std::nullopt;
    }
    if (before.value) {
        out += std::string(*before.value) + " ";
    }
    const std::optional<std::string_view> integer = c.take("integer");
    const common::Fields::Optional ordinal = integer ? c.opt("default_ordinal") : common::Fields::Optional{true, {}};
    if (ordinal.error) {
        return std::nullopt;
    }
    // A default_ordinal is spoken in place of the integer, though the integer field must still be
    // there. Without one, the integer has to be a key of ROMAN_CARDINALS or the reading fails.
    if (ordinal.value) {
        out += *ordinal.value;
    } else if (const std::optional<std::string_view> word = graph_utils::lookup(Table::ROMAN_CARDINALS, *integer)) {
        out += *word;
    } else {
        return std::nullopt;
    }
    const common::Fields::Optional after = c.opt("key_cardinal");
    if (after.error) {
        return std::nullopt;
    }
    if (after.value) {
        out += " " + std::string(*after.value);
    }
    c.preserve_order();
    return done(c, out);
}

Text telephone(common::Fields & c) {
    const common::Fields::Optional code = c.opt("country_code");
    std::optional<std::string_view> number = code.error ? std::nullopt : c.take("number_part");
    if (!number) {
        return std::nullopt;
    }
    // Trailing spaces are cut so that an extension follows after a single space and the text does
    // not end in one. Only the view shrinks; the field keeps its value.
    while (!number->empty() && number->back() == ' ') {
        number->remove_suffix(1);
    }
    const common::Fields::Optional extension = c.opt("extension");
    if (extension.error) {
        return std::nullopt;
    }
    std::string out = code.value ? std::string(*code.value) + " " : "";
    out += *number;
    if (extension.value) {
        out += " " + std::string(*extension.value);
    }
    return done(c, out);
}

// Accepts four shapes: username with domain, protocol with domain, a lone path or domain, and a
// lone fragment_id. Once a username, protocol, path or domain has been read there is no falling
// back to a later shape.
Text electronic(common::Fields & c) {
    const auto piece = [&c](std::string_view name, bool spell) -> Text {
        const std::optional<std::string_view> v = c.take(name);
        return v ? content(*v, spell) : std::nullopt;
    };
    const common::Fields::Optional user = c.opt("username");
    const common::Fields::Optional protocol = user.value || user.error ? common::Fields::Optional{} : c.opt("protocol");
    if (user.error || protocol.error) {
        return std::nullopt;
    }
    if (user.value) {
        const Text name = content(*user.value, false);
        const Text domain = name ? piece("domain", false) : std::nullopt;
        return domain ? done(c, *name + " ਐਟ " + *domain) : std::nullopt;
    }
    if (protocol.value) {
        // The protocol value is a key into URL_PREFIXES, and the row's words are spoken instead of
        // it; an unlisted protocol fails.
        const std::optional<std::string_view> words = graph_utils::lookup(Table::URL_PREFIXES, *protocol.value);
        const Text domain = words ? piece("domain", false) : std::nullopt;
        return domain ? done(c, std::string(*words) + " " + *domain) : std::nullopt;
    }
    for (const std::string_view name : {"path", "domain"}) {
        const common::Fields::Optional v = c.opt(name);
        if (v.error) {
            return std::nullopt;
        }
        if (v.value) {
            const Text words = content(*v.value, false);
            return words ? done(c, *words) : std::nullopt;
        }
    }
    // The fragment is the one piece spelled letter by letter; the others keep runs of Latin
    // letters whole.
    const Text words = piece("fragment_id", true);
    return words ? done(c, *words) : std::nullopt;
}

}  // namespace

// No value means the field is bad, while an empty string means there is nothing to say in front,
// so callers must test the optional and not the text. Each non-empty result ends in a space and
// can be joined directly: "minus" before ਪੰਜ gives "ਮਾਈਨਸ ਪੰਜ".
std::optional<std::string> sign(common::Fields & cursor) {
    const common::Fields::Optional negative = cursor.opt("negative");
    if (negative.error) {
        return std::nullopt;
    }
    if (!negative.value) {
        return std::string();
    }
    if (*negative.value == "true") {
        return std::string("ਰਿਣ ");
    }
    if (*negative.value == "minus") {
        return std::string("ਮਾਈਨਸ ");
    }
    if (*negative.value == "approx") {
        return std::string("ਲਗਭਗ ");
    }
    if (*negative.value == "pm") {
        return std::string("ਜੋੜ ਜਾਂ ਘਟਾਓ ");
    }
    if (*negative.value == "plus") {
        return std::string("ਪਲੱਸ ");
    }
    if (*negative.value == "at_least") {
        return std::string("ਘੱਟੋ-ਘੱਟ ");
    }
    if (*negative.value == "at_most") {
        return std::string("ਵੱਧ ਤੋਂ ਵੱਧ ");
    }
    // Said after the measure (said_after) or the number (root_after).
    if (*negative.value == "less_than" || *negative.value == "more_than" || *negative.value == "square_root" ||
        *negative.value == "cube_root") {
        return std::string();
    }
    // An unknown value fails instead of being dropped, so a new sign value must be added here
    // before any reader that uses sign can accept it.
    return std::nullopt;
}

// Serves both a bare number and the number inside a measure. Root words are added here, but
// comparison words are left to the caller, because only the caller knows whether a unit comes
// first.
std::optional<std::string> number(std::string_view cls, const tag::FieldList & fields) {
    common::Fields c(fields);
    Text out = number_of(cls, c);
    return out ? done(c, *out + std::string(root_after(fields))) : std::nullopt;
}

// Splits text into pieces joined by single spaces. For "ab1" without spelling the pieces are "ab"
// and the word for 1; with spelling they are the names of a and b and then that word. Empty text
// is a failure.
std::optional<std::string> content(std::string_view text, bool spell) {
    if (text.empty()) {
        return std::nullopt;
    }
    std::vector<std::string> pieces;
    std::string run;
    const auto close_run = [&pieces, &run] {
        if (!run.empty()) {
            pieces.push_back(run);
            run.clear();
        }
    };
    for (const char32_t c : text::decode_utf8(text)) {
        // Only ASCII letters count, which is what makes the narrowing casts to char below
        // lossless.
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (letter && !spell) {
            run.push_back(static_cast<char>(c));
            continue;
        }
        // The pending letters must be stored before this character's word, or the pieces would
        // come out in the wrong order.
        close_run();
        std::string ch;
        text::append_utf8(ch, c);
        if (letter) {
            // Setting bit 0x20 lowers an ASCII capital, 'A' 0x41 becoming 'a' 0x61. The lookup
            // result is dereferenced unchecked, so LETTER_NAMES must have a row for every letter
            // from a to z.
            const char lower[2] = {static_cast<char>(c | 0x20), 0};
            pieces.emplace_back(*graph_utils::lookup(Table::LETTER_NAMES, lower));
        } else if (graph_utils::is_digit(c)) {
            pieces.push_back(*graph_utils::digitwise(ch));
        } else if (const std::optional<std::string_view> sub = graph_utils::lookup(Table::SUBSCRIPT_DIGITS, ch)) {
            pieces.emplace_back(*sub);
        } else if (const std::optional<std::string_view> sym =
                       graph_utils::lookup(Table::ELECTRONIC_SYMBOLS, c == '[' || c == ']' ? "\\" + ch : ch)) {
            // Square brackets are looked up under a key with a backslash in front, the other
            // symbols under the character itself.
            pieces.emplace_back(*sym);
        } else {
            // A single character with no reading rejects the entire text; nothing is skipped
            // silently.
            return std::nullopt;
        }
    }
    // Text that ends in letters still has an open run here, which would otherwise be lost.
    close_run();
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
    if (fields.size() != 1) {
        return std::nullopt;
    }
    const tag::Field & f = fields[0];
    if (f.key == "name") {
        const std::optional<std::string_view> v = common::str_value(f.value);
        // The space test comes before the conversion below, so a name of several words has to
        // carry no-break spaces between them.
        if (!v || has_space(*v)) {
            return std::nullopt;
        }
        return common::nbsp_as_space(*v);
    }
    if (f.value.kind != tag::Value::Kind::Dict) {
        return std::nullopt;
    }
    // A number alone says its comparison after it: "< 0.05" is ਸਿਫ਼ਰ ਦਸ਼ਮਲਵ ਸਿਫ਼ਰ ਪੰਜ ਤੋਂ ਘੱਟ.
    if (f.key == "cardinal" || f.key == "decimal") {
        const std::optional<std::string> words = number(f.key, f.value.dict);
        return words ? std::optional<std::string>(*words + std::string(said_after(f.value.dict))) : std::nullopt;
    }
    using Reader = Text (*)(common::Fields &);
    // Cardinal and decimal are not listed because they were handled above. The rest share one
    // signature, so adding a class takes a reader and a row here.
    static const std::pair<std::string_view, Reader> READERS[] = {
        {"ordinal", ordinal}, {"measure", measure}, {"fraction", fraction}, {"date", date},
        {"time", time},       {"money", money},     {"roman", roman},       {"telephone", telephone},
        {"electronic", electronic},
    };
    for (const auto & r : READERS) {
        if (r.first == f.key) {
            common::Fields c(f.value.dict);
            const Text out = r.second(c);
            return out ? Text(common::nbsp_as_space(*out)) : std::nullopt;
        }
    }
    return std::nullopt;
}

// Each element must be a single "tokens" dict. The words are joined with one space, and an empty
// list gives an empty string, not a failure.
std::optional<std::string> split(const std::vector<tag::FieldList> & tokens) {
    std::string out;
    // Sixteen bytes per token is only a starting capacity; longer text makes the string grow as
    // usual.
    out.reserve(16 * tokens.size());
    for (size_t i = 0; i < tokens.size(); ++i) {
        const tag::FieldList & t = tokens[i];
        if (t.size() != 1 || t[0].key != "tokens" || t[0].value.kind != tag::Value::Kind::Dict) {
            return std::nullopt;
        }
        if (i > 0) {
            out += ' ';
        }
        const tag::FieldList & fields = t[0].value.dict;
        // A plain name is the same text token would return, so the search over orderings is
        // skipped. A name that fails the test goes on to that path and is not accepted here.
        if (fields.size() == 1 && fields[0].key == "name") {
            const std::optional<std::string_view> v = common::str_value(fields[0].value);
            if (v && !has_space(*v)) {
                out += common::nbsp_as_space(*v);
                continue;
            }
        }
        const Text words = permute::first_ordering(fields, token);
        if (!words) {
            return std::nullopt;
        }
        out += *words;
    }
    return out;
}

}  // namespace talvex_textnorm::lang::pa::verbalize
