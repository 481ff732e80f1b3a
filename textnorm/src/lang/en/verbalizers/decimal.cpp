/*
 * Builds the spoken phrase of decimals and fractions from their fields. numbers and fraction_graph
 * read from a cursor the caller owns and do not ask whether fields remain, so other classes can
 * read on after them. decimal and fraction start a cursor of their own and accept the result only
 * when the list is used up. Bad input gives nullopt throughout.
 */
#include "decimal.h"

#include "ordinal.h"

namespace talvex_textnorm::lang::en::verbalizers::decimal {

namespace {

bool ends_with(std::string_view s, std::string_view tail) {
    // The size test must come first: with a longer tail the subtraction would wrap around and
    // substr would throw.
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

}  // namespace

std::optional<std::string> numbers(common::Fields & fields) {
    // The order of these reads is the order the fields must have in the list. All four run before
    // any check, so after a failure the cursor may already have moved.
    const common::Fields::Optional negative = fields.opt("negative");
    const common::Fields::Optional integer = fields.opt("integer_part");
    const common::Fields::Optional fraction = fields.opt("fractional_part");
    const common::Fields::Optional quantity = fields.opt("quantity");
    if (negative.error || integer.error || fraction.error || quantity.error || (negative.value && *negative.value != "true")) {
        return std::nullopt;
    }
    // A fraction or a quantity may be absent but not empty, and a quantity alone is not enough: an
    // integer or a fraction must be there.
    if ((fraction.value && fraction.value->empty()) || (!fraction.value && !integer.value) ||
        (quantity.value && quantity.value->empty())) {
        return std::nullopt;
    }
    // With negative "true", "three", "five" and "million" this gives "minus three point five
    // million"; without sign, integer and quantity it gives "point five".
    std::string text = negative.value ? "minus " : "";
    if (integer.value) {
        text.append(*integer.value);
    }
    if (fraction.value) {
        if (integer.value) {
            text.push_back(' ');
        }
        text.append("point ").append(*fraction.value);
    }
    if (quantity.value) {
        text.append(" ").append(*quantity.value);
    }
    return text;
}

std::optional<std::string> decimal(const tag::FieldList & fields) {
    common::Fields f(fields);
    std::optional<std::string> text = numbers(f);
    if (!text || !f.at_end()) {
        return std::nullopt;
    }
    return text;
}

std::optional<std::string> fraction_graph(common::Fields & fields) {
    const common::Fields::Optional integer = fields.opt("integer_part");
    if (integer.error) {
        return std::nullopt;
    }
    const std::optional<std::string_view> numerator = fields.take("numerator");
    if (!numerator) {
        return std::nullopt;
    }
    const std::optional<std::string_view> denominator = fields.take("denominator");
    if (!denominator) {
        return std::nullopt;
    }
    std::string word;
    // These three denominators are not spoken as ordinals; the others go through ordinal::suffix,
    // so "eight" gives "eighth".
    if (*denominator == "one") {
        word = "over one";
    } else if (*denominator == "two") {
        word = "half";
    } else if (*denominator == "four") {
        word = "quarter";
    } else {
        word = ordinal::suffix(*denominator);
    }
    // "one hundredth" and "three hundredths", not "one one hundredth".
    if (word == "one hundredth" || word == "one thousandth" || word == "one millionth") {
        // Drops "one " with its blank, four characters, because the numerator brings its own
        // count.
        word.erase(0, 4);
    }
    std::string text;
    if (*numerator == "one") {
        text = "one " + word;
    } else {
        text = std::string(*numerator) + " " + word;
        // A numerator other than "one" takes the plural: "three quarters", but "three halves",
        // which a bare "s" would not give.
        if (ends_with(text, "half")) {
            text.replace(text.size() - 4, 4, "halves");
        } else {
            text.push_back('s');
        }
    }
    if (integer.value) {
        text = std::string(*integer.value) + " and " + text;
    }
    // The tail "and one half" has 12 characters, and it can only arise with an integer part: "two
    // and one half" becomes "two and a half", while a bare "one half" stays.
    if (text.size() > 11 && ends_with(text, "and one half")) {
        text.replace(text.size() - 12, 12, "and a half");
    } else if (text.size() >= 9 && ends_with(text, "over ones")) {
        // Takes back the plural "s" added above, so five over one reads "five over one" and not
        // "five over ones".
        text.replace(text.size() - 9, 9, "over one");
    }
    return text;
}

std::optional<std::string> fraction(const tag::FieldList & fields) {
    common::Fields f(fields);
    std::optional<std::string> text = fraction_graph(f);
    if (!text || !f.at_end()) {
        return std::nullopt;
    }
    return text;
}

}  // namespace talvex_textnorm::lang::en::verbalizers::decimal
