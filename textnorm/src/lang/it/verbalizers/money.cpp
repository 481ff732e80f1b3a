/*
 * Reads a money amount in one of three shapes, chosen from the leading keys: whole units with
 * optional minor units, minor units alone, or a decimal amount. In the first two, the number words
 * are made to agree with the currency name they count, whose gender is looked up in the tagger's
 * plural tables. A currency name found in neither table has no gender, and the amount is then
 * refused in all three shapes.
 */
#include "money.h"

#include "decimal.h"

#include "../mod.h"
#include "../taggers/cardinal.h"
#include "../taggers/money.h"

#include "../../common.h"

namespace talvex_textnorm::lang::it::verbalizers::money {

namespace {

bool names(const text::Table & table, std::string_view name) {
    for (const text::Row & row : table.rows) {
        if (row.key == name || row.value == name) {
            return true;
        }
    }
    return false;
}

// A round million or billion takes "di" before the currency: "un milione di euro".
std::string_view before_currency(std::string_view words) {
    return taggers::cardinal::ends_in_scale(words) ? " di " : " ";
}

std::optional<std::string> major_and_minor(common::Fields & cursor) {
    const std::optional<std::string_view> integer = cursor.take("integer_part");
    const std::optional<std::string_view> major = integer ? cursor.take("currency_maj") : std::nullopt;
    if (!major) {
        return std::nullopt;
    }
    const std::optional<Gender> g = gender(*major);
    // An integer and a currency alone make a complete amount: "ventuno" with a feminine name
    // becomes "ventuna".
    if (end(cursor)) {
        if (!g) {
            return std::nullopt;
        }
        return gendered(*integer, *g) + std::string(before_currency(*integer)) + std::string(*major);
    }
    const std::optional<std::string_view> fraction = cursor.take("fractional_part");
    if (!fraction) {
        return std::nullopt;
    }
    const common::Fields::Optional minor = cursor.opt("currency_min");
    if (minor.error || !end(cursor) || !g) {
        return std::nullopt;
    }
    std::string out = gendered(*integer, *g) + std::string(before_currency(*integer)) + std::string(*major) + " ";
    if (minor.value) {
        const std::optional<Gender> h = gender(*minor.value);
        if (!h) {
            return std::nullopt;
        }
        return out + gendered(*fraction, *h) + " " + std::string(*minor.value);
    }
    // Without a minor name the fraction still counts parts of the major currency, so it follows
    // that name's gender.
    return out + (*g == Gender::Feminine ? taggers::cardinal::shift_gender(*fraction)
                                         : taggers::cardinal::strip_apocope(*fraction));
}

std::optional<std::string> minor_alone(const tag::FieldList & fields) {
    // This cursor gets no end test, so the number of fields does that work: exactly two, or a
    // third that is preserve_order with the value True.
    const bool shape = fields.size() == 2 || (fields.size() == 3 && fields[2].key == "preserve_order" &&
                                              fields[2].value.kind == tag::Value::Kind::True);
    common::Fields cursor(fields);
    const std::optional<std::string_view> fraction = cursor.take("fractional_part");
    const std::optional<std::string_view> minor = fraction ? cursor.take("currency_min") : std::nullopt;
    const std::optional<Gender> h = minor ? gender(*minor) : std::nullopt;
    if (!shape || !h) {
        return std::nullopt;
    }
    return gendered(*fraction, *h) + " " + std::string(*minor);
}

std::optional<std::string> decimal_amount(common::Fields & cursor) {
    // body adds " di" only after a quantity, so "due milioni" comes back as "due milioni di",
    // ready for the currency name.
    const std::optional<std::string> amount = decimal::body(cursor, true);
    if (!amount) {
        return std::nullopt;
    }
    cursor.preserve_order();
    const std::optional<std::string_view> major = cursor.take("currency_maj");
    // gender serves here only to test that the name is known; the amount's words are not changed.
    if (!major || !cursor.at_end() || !gender(*major)) {
        return std::nullopt;
    }
    return *amount + " " + std::string(*major);
}

}  // namespace

std::optional<Gender> gender(std::string_view name) {
    if (names(taggers::money::fem_plural(), name)) {
        return Gender::Feminine;
    }
    if (names(taggers::money::masc_plural(), name)) {
        return Gender::Masculine;
    }
    return std::nullopt;
}

std::string gendered(std::string_view words, Gender g) {
    return g == Gender::Feminine ? taggers::cardinal::shift_gender(words) : std::string(words);
}

std::optional<std::string> verbalize(const tag::FieldList & fields) {
    if (fields.empty()) {
        return std::nullopt;
    }
    common::Fields cursor(fields);
    // An integer followed by anything but the currency falls through to decimal_amount. So does a
    // leading negative, which therefore needs a fraction or a quantity to be accepted.
    if (fields[0].key == "integer_part" && fields.size() >= 2 && fields[1].key == "currency_maj") {
        return major_and_minor(cursor);
    }
    if (fields[0].key == "fractional_part") {
        return minor_alone(fields);
    }
    return decimal_amount(cursor);
}

}  // namespace talvex_textnorm::lang::it::verbalizers::money
