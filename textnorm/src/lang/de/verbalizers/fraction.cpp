/*
 * Builds spoken fractions from number words: the denominator takes its ordinal stem and "tel", and
 * sign and whole number go in front. verbalize reads its fields in a fixed order and hands
 * numerator and denominator to fraction_default, which knows no sign or whole part. A missing
 * numerator or denominator, or a leftover field, yields none.
 */
#include "fraction.h"

#include <algorithm>

#include "ordinal.h"

#include "../../common.h"

namespace talvex_textnorm::lang::de::verbalizers::fraction {

std::string fraction_default(std::string_view numerator, std::string_view denominator) {
    // A hundredth and a thousandth take no ein of their own: 1/1000 is ein tausendstel.
    if (denominator.substr(0, 4) == "ein ") {
        denominator.remove_prefix(4);
    }
    // Words without an ordinal stem keep their own form before "tel".
    std::string word = ordinal::stem(denominator).value_or(std::string(denominator)) + "tel";
    if (word == "zweitel") {
        word = "halbe";
    }
    std::string text = std::string(numerator) + " " + word;
    // halbe stays after other numerators: drei halbe, but ein halb.
    return text == "ein halbe" ? "ein halb" : text;
}

std::optional<Reading> verbalize(const tag::FieldList & fields) {
    common::Fields f(fields);
    Reading reading;
    const common::Fields::Optional negative = f.opt("negative");
    if (negative.error || (negative.value && *negative.value != "true")) {
        return std::nullopt;
    }
    if (negative.value) {
        reading.text = "minus ";
    }
    // "eins" before a fraction word is spoken "ein".
    auto shortened = [&reading](std::string_view words) {
        if (words == "eins") {
            // Each shortening takes 100 off the cost, so eineinhalb, with both whole number and
            // numerator shortened, ends 200 lower.
            reading.cost -= 100;
            return std::string_view("ein");
        }
        return words;
    };
    const common::Fields::Optional integer = f.opt("integer_part");
    if (integer.error) {
        return std::nullopt;
    }
    if (integer.value) {
        reading.text.append(shortened(*integer.value));
    }
    const std::optional<std::string_view> numerator = f.take("numerator");
    if (!numerator) {
        return std::nullopt;
    }
    const std::string_view n = shortened(*numerator);
    const std::optional<std::string_view> denominator = f.take("denominator");
    if (!denominator) {
        return std::nullopt;
    }
    while (f.preserve_order()) {
    }
    if (!f.at_end()) {
        return std::nullopt;
    }
    std::string fraction = fraction_default(n, *denominator);
    // A whole number and its fraction are one word: eineinhalb, zweidreiviertel.
    if (integer.value) {
        // Blanks are removed only after fraction_default has compared whole words: "ein halb"
        // becomes "einhalb" and then follows "ein".
        fraction.erase(std::remove(fraction.begin(), fraction.end(), ' '), fraction.end());
    }
    reading.text += fraction;
    return reading;
}

}  // namespace talvex_textnorm::lang::de::verbalizers::fraction
