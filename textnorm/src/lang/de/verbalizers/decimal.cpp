/*
 * Turns the fields of a decimal token into German words, reading them strictly in order: sign or
 * range mark, whole part, decimals, quantity word. The parts are joined as they stand, so the code
 * only checks and connects them, and a field out of place makes it return none. The measure and
 * money verbalizers call it on the decimal nested in their own tokens.
 */
#include "decimal.h"

#include "../taggers/decimal.h"

#include "../../common.h"

namespace talvex_textnorm::lang::de::verbalizers::decimal {

std::optional<Reading> verbalize(const tag::FieldList & fields) {
    common::Fields f(fields);
    std::string text;
    const common::Fields::Optional negative = f.opt("negative");
    if (negative.error || (negative.value && *negative.value != "true")) {
        return std::nullopt;
    }
    // A hyphen after a number opens a range: 1,5-2,5 is eins komma fünf bis zwei komma fünf.
    const common::Fields::Optional range = negative.value ? common::Fields::Optional{} : f.opt("range");
    if (range.error || (range.value && *range.value != "true")) {
        return std::nullopt;
    }
    if (negative.value) {
        text = "minus ";
    } else if (range.value) {
        text = "bis ";
    }
    const std::optional<std::string_view> integer = f.take("integer_part");
    if (!integer) {
        return std::nullopt;
    }
    text += *integer;
    const common::Fields::Optional fractional = f.opt("fractional_part");
    if (fractional.error) {
        return std::nullopt;
    }
    if (fractional.value) {
        text.append(" komma ").append(*fractional.value);
    }
    const common::Fields::Optional quantity = f.opt("quantity");
    // A bare whole number is refused: eins komma fünf and zwei millionen pass, zwei alone does
    // not, as decimals or a quantity must follow.
    if (quantity.error || (!quantity.value && !fractional.value)) {
        return std::nullopt;
    }
    if (quantity.value) {
        if (taggers::decimal::quantities().exact(*quantity.value).empty()) {
            return std::nullopt;
        }
        text.append(" ").append(*quantity.value);
    }
    while (f.preserve_order()) {
    }
    if (!f.at_end()) {
        return std::nullopt;
    }
    return Reading{text, 0};
}

}  // namespace talvex_textnorm::lang::de::verbalizers::decimal
