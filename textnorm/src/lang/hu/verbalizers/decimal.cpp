/*
 * Builds the text from left to right as sign, integer words, fraction words and quantity, and
 * refuses the token when a field cannot be read or something other than order marks is left at the
 * end.
 */
#include "decimal.h"

#include "fields.h"

#include "../../common.h"

namespace talvex_textnorm::lang::hu::verbalizers::decimal {

std::optional<std::string> verbalize(const tag::FieldList & fields) {
    common::Fields f(fields);
    std::optional<std::string> sign = sign_words(f);
    if (!sign) {
        return std::nullopt;
    }
    std::string out = std::move(*sign);
    const common::Fields::Optional integer = f.opt("integer_part");
    const common::Fields::Optional fraction = f.opt("fractional_part");
    if (integer.error || fraction.error) {
        return std::nullopt;
    }
    if (!integer.value && !fraction.value) {
        return std::nullopt;
    }
    if (integer.value) {
        out.append(*integer.value);
    }
    // The word "egész" stands before the fraction even without an integer part: "öt" and "két
    // tized" give "öt egész két tized", and "két tized" alone gives "egész két tized".
    if (fraction.value) {
        out.append(integer.value ? " " : "").append("egész ").append(*fraction.value);
    }
    const common::Fields::Optional quantity = f.opt("quantity");
    if (quantity.error) {
        return std::nullopt;
    }
    if (quantity.value) {
        out.append(" ").append(*quantity.value);
    }
    if (!only_order_marks(f)) {
        return std::nullopt;
    }
    return out;
}

}  // namespace talvex_textnorm::lang::hu::verbalizers::decimal
