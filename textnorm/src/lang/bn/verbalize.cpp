/*
 * Turns a parsed tag into the words to be spoken. verbalize expects one record, picks the function
 * for its class by name and passes it the record's fields; each function takes the fields it knows
 * and puts the words together in spoken order. A missing required field, a field of the wrong kind
 * or one left over makes the result empty as an optional, which differs from an empty string.
 * Comparison words are kept out of cardinal and decimal, because their place depends on whether a
 * unit follows.
 */
#include "verbalize.h"

#include "../common.h"
#include "electronic.h"
#include "roman.h"
#include "text_util.h"

#include <algorithm>

namespace talvex_textnorm::lang::bn::verbalize {

namespace {

using common::Fields;

// The sign words before a number; nothing for a `negative` field that is no plain text, or
// for a root but where a number takes it after itself (`roots`).
std::optional<std::string> sign(Fields & f, bool roots = false) {
    const Fields::Optional negative = f.opt("negative");
    if (negative.error) {
        return std::nullopt;
    }
    if (!negative.value) {
        // No sign is a success with empty words, so callers can put the result in front of the
        // number without a test; only an empty optional means refusal. The words returned below
        // carry their own trailing blank.
        return std::string();
    }
    const std::string_view value = *negative.value;
    if (value == "true") {
        return std::string("ঋণ ");
    }
    if (value == "minus") {
        return std::string("মাইনাস ");
    }
    if (value == "approx") {
        return std::string("প্রায় ");
    }
    if (value == "pm") {
        return std::string("যোগ বা বিয়োগ ");
    }
    if (value == "plus") {
        return std::string("প্লাস ");
    }
    if (value == "at_least") {
        return std::string("অন্তত ");
    }
    if (value == "at_most") {
        return std::string("সর্বোচ্চ ");
    }
    // Said after the measure (said_after).
    if (value == "less_than" || value == "more_than") {
        return std::string();
    }
    if (value == "square_root" || value == "cube_root") {
        // With roots set, the empty result tells cardinal that the field was understood and that
        // with_root will say it. The other callers leave roots unset and so refuse a root.
        return roots ? std::optional<std::string>(std::string()) : std::nullopt;
    }
    // A value that is not in the list is spoken as it stands before the number.
    return std::string(value) + " ";
}

// A root said after its number in the genitive: "√16" is ষোলোর বর্গমূল, "√4" চারের বর্গমূল,
// "√2" দুইয়ের বর্গমূল.
std::string with_root(const tag::FieldList & fields, std::string words) {
    std::string_view root;
    // Searches the whole list and does not use Fields, because sign has already taken the field by
    // the time this runs. A value that is no plain text compares unequal to both names and leaves
    // root as it was.
    for (const tag::Field & f : fields) {
        const std::optional<std::string_view> value = f.key == "negative" ? common::str_value(f.value) : std::nullopt;
        root = value == "square_root" ? " বর্গমূল" : value == "cube_root" ? " ঘনমূল" : root;
    }
    if (root.empty() || words.empty()) {
        return words;
    }
    return genitive(std::move(words)) + std::string(root);
}

// The words of a comparison said after the measure ("< 10 kg" is দশ কিলোগ্রাম থেকে কম), or none.
std::string_view said_after(const tag::FieldList & fields) {
    for (const tag::Field & f : fields) {
        const std::optional<std::string_view> value = f.key == "negative" ? common::str_value(f.value) : std::nullopt;
        if (value == "less_than") {
            return " থেকে কম";
        }
        if (value == "more_than") {
            return " থেকে বেশি";
        }
    }
    return {};
}

std::optional<std::string> done(const Fields & f, std::string text) {
    // This is the last step of most classes: a field that nobody took means that the tag has a
    // shape the function does not know, and refusing it is better than leaving words out.
    if (!f.at_end()) {
        return std::nullopt;
    }
    return text;
}

}  // namespace

std::string copy_string(std::string_view text) {
    return std::string(text);
}

std::optional<std::string> verbalize(const tag::FieldList & records) {
    // Both an empty list and a list of several records are refused; a sentence has to be passed in
    // record by record.
    if (records.size() != 1) {
        return std::nullopt;
    }
    const tag::Field & record = records[0];
    if (record.key == "name") {
        const std::optional<std::string_view> value = common::str_value(record.value);
        // A name record carries one plain word, which is returned unchanged; a blank inside it is
        // a reason to refuse.
        if (!value || value->find(' ') != std::string_view::npos) {
            return std::nullopt;
        }
        return copy_string(*value);
    }
    if (record.value.kind != tag::Value::Kind::Dict) {
        return std::nullopt;
    }
    using Verbalizer = std::optional<std::string> (*)(const tag::FieldList &);
    static const std::pair<std::string_view, Verbalizer> CLASSES[] = {
        {"date", date},         {"time", time},       {"money", money},       {"roman", roman_v},
        {"decimal", decimal},   {"ordinal", ordinal}, {"measure", measure},   {"cardinal", cardinal},
        {"fraction", fraction}, {"telephone", telephone}, {"electronic", electronic},
    };
    for (const auto & [name, verbalizer] : CLASSES) {
        if (record.key != name) {
            continue;
        }
        std::optional<std::string> text = verbalizer(record.value.dict);
        // A number alone says its comparison after it: "< 0.05" is শূন্য দশমিক শূন্য পাঁচ থেকে কম.
        if (text && (name == "cardinal" || name == "decimal")) {
            *text += said_after(record.value.dict);
        }
        return text;
    }
    return std::nullopt;
}

std::optional<std::string> cardinal(const tag::FieldList & fields) {
    Fields f(fields);
    // The sign is taken first but tested together with the integer. For "√16" it is an empty
    // string and with_root gives ষোলোর বর্গমূল; for "-5" the sign word stands before পাঁচ.
    std::optional<std::string> s = sign(f, true);
    const std::optional<std::string_view> integer = f.take("integer");
    if (!s || !integer) {
        return std::nullopt;
    }
    return done(f, *s + with_root(fields, std::string(*integer)));
}

std::optional<std::string> ordinal(const tag::FieldList & fields) {
    Fields f(fields);
    // The integer field already holds the ordinal's words, so nothing is inflected here.
    const std::optional<std::string_view> integer = f.take("integer");
    if (!integer) {
        return std::nullopt;
    }
    return done(f, std::string(*integer));
}

std::optional<std::string> decimal(const tag::FieldList & fields) {
    Fields f(fields);
    std::optional<std::string> s = sign(f);
    const std::optional<std::string_view> integer = f.take("integer_part");
    if (!s || !integer) {
        return std::nullopt;
    }
    const Fields::Optional fraction = f.opt("fractional_part");
    const Fields::Optional quantity = f.opt("quantity");
    // A decimal needs a fraction, a quantity word or both; an integer alone is refused. With both,
    // the order is integer, দশমিক, fraction, quantity.
    if (fraction.error || quantity.error || (!fraction.value && !quantity.value)) {
        return std::nullopt;
    }
    std::string text = *s + std::string(*integer);
    if (fraction.value) {
        text += " দশমিক ";
        text += *fraction.value;
    }
    if (quantity.value) {
        text += " ";
        text += *quantity.value;
    }
    return done(f, std::move(text));
}

std::optional<std::string> fraction(const tag::FieldList & fields) {
    Fields f(fields);
    std::optional<std::string> s = sign(f);
    if (!s) {
        return std::nullopt;
    }
    // A reading that was put into words earlier is used as it is, after the sign. Any other field
    // beside it makes done refuse the tag.
    if (const std::optional<std::string_view> spoken = f.take("morphosyntactic_features")) {
        return done(f, *s + std::string(*spoken));
    }
    std::string text = *s;
    if (const std::optional<std::string_view> whole = f.take("integer_part")) {
        // A whole number with nothing after it is no fraction. The test has to come before the
        // parts are taken, while the end still means that none were given.
        if (f.at_end()) {
            return std::nullopt;
        }
        text += std::string(*whole) + " পূর্ণ ";
    }
    std::optional<std::string_view> denominator = f.take("denominator");
    const std::optional<std::string_view> numerator = f.take("numerator");
    // The denominator may stand on either side of the numerator in the tag, so it is tried again
    // once the numerator has been taken.
    if (!denominator) {
        denominator = f.take("denominator");
    }
    if (!denominator || !numerator) {
        return std::nullopt;
    }
    // The denominator is said first: 1/2 is দুই ভাগের এক, and 1 1/2 is এক পূর্ণ দুই ভাগের এক.
    return done(f, text + std::string(*denominator) + " ভাগের " + std::string(*numerator));
}

std::optional<std::string> measure(const tag::FieldList & fields) {
    // Exactly two fields, a nested number and its units; this also shuts out a measure with a sign
    // of its own, since the sign belongs inside the number.
    if (fields.size() != 2) {
        return std::nullopt;
    }
    Fields f(fields);
    std::optional<std::string> number;
    std::string_view after;
    // The nested number goes through the same function as a number that stands alone, so signs and
    // roots behave alike. Its comparison is fetched separately, for neither function says it.
    if (const tag::FieldList * d = f.dict("decimal")) {
        number = decimal(*d);
        after = said_after(*d);
    } else if (const tag::FieldList * c = f.dict("cardinal")) {
        number = cardinal(*c);
        after = said_after(*c);
    }
    const std::optional<std::string_view> units = f.take("units");
    if (!number || !units) {
        return std::nullopt;
    }
    // The comparison follows the unit: দশ, কিলোগ্রাম and " থেকে কম" give দশ কিলোগ্রাম থেকে কম.
    return done(f, *number + " " + std::string(*units) + std::string(after));
}

std::optional<std::string> money(const tag::FieldList & fields) {
    Fields f(fields);
    std::optional<std::string> s = sign(f);
    // The currency is taken before the amount, although it is spoken after it.
    const std::optional<std::string_view> major = f.take("currency_maj");
    const std::optional<std::string_view> integer = f.take("integer_part");
    if (!s || !major || !integer) {
        return std::nullopt;
    }
    const Fields::Optional fraction = f.opt("fractional_part");
    const Fields::Optional minor = f.opt("currency_min");
    const Fields::Optional per_unit = f.opt("morphosyntactic_features");
    // A name for the minor unit makes no sense without an amount for it, so that pair is refused;
    // a fraction without a minor unit is allowed and read as a decimal.
    if (fraction.error || minor.error || per_unit.error || (minor.value && !fraction.value)) {
        return std::nullopt;
    }
    std::string body;
    if (fraction.value && minor.value) {
        // A zero amount of the major unit is dropped when the minor unit is named: শূন্য with
        // পঞ্চাশ পয়সা is only পঞ্চাশ পয়সা. The test is on the word, so the tagger has to write
        // zero exactly so.
        body = *integer == "শূন্য" ? std::string(*fraction.value) + " " + std::string(*minor.value)
                                   : std::string(*integer) + " " + std::string(*major) + " " +
                                         std::string(*fraction.value) + " " + std::string(*minor.value);
    } else if (fraction.value) {
        // Without a minor unit the currency closes the whole decimal: পাঁচ দশমিক দুই টাকা.
        body = std::string(*integer) + " দশমিক " + std::string(*fraction.value) + " " + std::string(*major);
    } else {
        body = std::string(*integer) + " " + std::string(*major);
    }
    std::string text = *s + body;
    if (per_unit.value) {
        text += " ";
        text += *per_unit.value;
    }
    return done(f, std::move(text));
}

std::optional<std::string> time(const tag::FieldList & fields) {
    Fields f(fields);
    // Ranges, scales and times with an ending arrive fully worded in this field. Only a zone may
    // follow it; anything else is refused.
    if (const std::optional<std::string_view> spoken = f.take("morphosyntactic_features")) {
        if (f.at_end()) {
            return std::string(*spoken);
        }
        const std::optional<std::string_view> zone = f.take("zone");
        if (!zone) {
            return std::nullopt;
        }
        return done(f, std::string(*spoken) + " " + std::string(*zone));
    }
    // The part of the day comes before the hour both in the tag and in speech, as in সন্ধ্যা
    // সাতটা.
    const Fields::Optional suffix = f.opt("suffix");
    const std::optional<std::string_view> hours = f.take("hours");
    if (suffix.error || !hours) {
        return std::nullopt;
    }
    const Fields::Optional minutes = f.opt("minutes");
    const Fields::Optional seconds = f.opt("seconds");
    const Fields::Optional zone = f.opt("zone");
    if (minutes.error || seconds.error || zone.error) {
        return std::nullopt;
    }
    std::string text;
    if (suffix.value) {
        text += std::string(*suffix.value) + " ";
    }
    text += std::string(*hours) + "টা";
    // Seconds are tested first because they can come without minutes: দশটা পনেরো সেকেন্ড. When
    // both are there, the minutes go in between: দশটা ত্রিশ মিনিট পনেরো সেকেন্ড.
    if (seconds.value) {
        text += " ";
        if (minutes.value) {
            text += std::string(*minutes.value) + " মিনিট ";
        }
        text += std::string(*seconds.value) + " সেকেন্ড";
    } else if (minutes.value) {
        text += " " + std::string(*minutes.value) + " মিনিট";
    }
    if (zone.value) {
        text += " " + std::string(*zone.value);
    }
    return done(f, std::move(text));
}

std::optional<std::string> date(const tag::FieldList & fields) {
    Fields f(fields);
    f.preserve_order();
    {
        // The era is tried on a copy, and f moves on only if one was taken. An era with nothing
        // else beside it is a complete date and is returned at once.
        Fields era_only = f;
        if (const std::optional<std::string_view> era = era_only.take("era")) {
            era_only.preserve_order();
            if (era_only.at_end()) {
                return std::string(*era);
            }
            f = era_only;
            f.preserve_order();
        }
    }
    std::string text;
    // Each part may be missing, and a blank is added only between parts that are there, so day and
    // year without a month still join with one blank.
    for (const std::string_view name : {"day", "month", "year", "era"}) {
        const Fields::Optional value = f.opt(name);
        if (value.error) {
            return std::nullopt;
        }
        if (value.value) {
            if (!text.empty()) {
                text += " ";
            }
            text += *value.value;
        }
    }
    f.preserve_order();
    // A tag that held none of the parts would otherwise pass as a date with no words.
    if (text.empty()) {
        return std::nullopt;
    }
    return done(f, std::move(text));
}

std::optional<std::string> roman_v(const tag::FieldList & fields) {
    Fields f(fields);
    f.preserve_order();
    // Looked up ahead of time because the ordinal's words are taken after the numeral, while the
    // choice of branch has to be made before the numeral is read.
    const bool ordinal_shape = std::any_of(fields.begin(), fields.end(),
                                           [](const tag::Field & field) { return field.key == "default_ordinal"; });
    std::string text;
    // A key word that comes before the numeral is said before it; in the two branches below, the
    // key follows the number.
    if (const std::optional<std::string_view> key = f.take("key_cardinal")) {
        const std::optional<std::string_view> numeral = f.take("integer");
        const std::optional<std::string> spoken = numeral ? roman::spoken(*numeral) : std::nullopt;
        if (!spoken) {
            return std::nullopt;
        }
        text = std::string(*key) + " " + *spoken;
    } else if (ordinal_shape) {
        const std::optional<std::string_view> numeral = f.take("integer");
        const std::optional<std::string_view> ordinal = f.take("default_ordinal");
        // The numeral has to be there but is not spoken: default_ordinal already holds the words
        // for it.
        if (!numeral || !ordinal) {
            return std::nullopt;
        }
        text = std::string(*ordinal);
        const Fields::Optional key = f.opt("key_cardinal");
        if (key.error) {
            return std::nullopt;
        }
        if (key.value) {
            text += " " + std::string(*key.value);
        }
    } else {
        const std::optional<std::string_view> numeral = f.take("integer");
        // The numeral is still in its written form here, and one that roman::spoken cannot put
        // into words refuses the whole tag.
        const std::optional<std::string> spoken = numeral ? roman::spoken(*numeral) : std::nullopt;
        const Fields::Optional key = f.opt("key_cardinal");
        if (!spoken || key.error) {
            return std::nullopt;
        }
        text = *spoken;
        if (key.value) {
            text += " " + std::string(*key.value);
        }
    }
    f.preserve_order();
    return done(f, std::move(text));
}

std::optional<std::string> telephone(const tag::FieldList & fields) {
    Fields f(fields);
    const Fields::Optional country = f.opt("country_code");
    std::optional<std::string_view> number = f.take("number_part");
    const Fields::Optional extension = f.opt("extension");
    if (country.error || !number || extension.error) {
        return std::nullopt;
    }
    // Blanks at the end of the number are dropped, or there would be two before the extension.
    while (!number->empty() && number->back() == ' ') {
        number->remove_suffix(1);
    }
    std::string text;
    if (country.value) {
        text += std::string(*country.value) + " ";
    }
    text += *number;
    if (extension.value) {
        text += " " + std::string(*extension.value);
    }
    return done(f, std::move(text));
}

std::optional<std::string> electronic(const tag::FieldList & fields) {
    // The key of the first field decides the form, so an empty list has to be turned away before
    // it is read.
    if (fields.empty()) {
        return std::nullopt;
    }
    Fields f(fields);
    const std::string_view first = fields[0].key;
    if (first == "path" || first == "domain") {
        const std::optional<std::string_view> value = f.take(first);
        // A path or a domain must be the only field; the check is made here because the result
        // does not go through done.
        if (!value || !f.at_end()) {
            return std::nullopt;
        }
        return electronic::verbalize_content(*value, false);
    }
    if (first == "protocol") {
        const std::optional<std::string_view> protocol = f.take("protocol");
        const std::optional<std::string> words = protocol ? electronic::protocol_words(*protocol) : std::nullopt;
        const std::optional<std::string_view> domain = f.take("domain");
        const std::optional<std::string> content =
            domain ? electronic::verbalize_content(*domain, false) : std::nullopt;
        // Both halves are worked out before either is tested, and a missing field and content that
        // cannot be spoken end the same way, in refusal.
        if (!words || !content) {
            return std::nullopt;
        }
        return done(f, *words + " " + *content);
    }
    if (first == "username") {
        const std::optional<std::string_view> user = f.take("username");
        const std::optional<std::string_view> domain = f.take("domain");
        const std::optional<std::string> u = user ? electronic::verbalize_content(*user, false) : std::nullopt;
        const std::optional<std::string> d = domain ? electronic::verbalize_content(*domain, false) : std::nullopt;
        if (!u || !d) {
            return std::nullopt;
        }
        // The address is said as user, অ্যাট, domain, whatever sign was written between them.
        return done(f, *u + " অ্যাট " + *d);
    }
    if (first == "fragment_id") {
        const std::optional<std::string_view> value = f.take("fragment_id");
        if (!value || !f.at_end()) {
            return std::nullopt;
        }
        // The only form that passes true to verbalize_content; like a path, it has to stand alone.
        return electronic::verbalize_content(*value, true);
    }
    return std::nullopt;
}

}  // namespace talvex_textnorm::lang::bn::verbalize
