/*
 * Joins number words that are already spelled out into an Italian decimal phrase, reading the
 * fields in a fixed order through a cursor shared with the caller, who can go on with the fields
 * after it.
 */
#include "decimal.h"

#include "../mod.h"

namespace talvex_textnorm::lang::it::verbalizers::decimal {

std::optional<std::string> body(common::Fields & cursor, bool with_di) {
    std::string out;
    const common::Fields::Optional negative = cursor.opt("negative");
    // An absent negative is fine, but a present one must be exactly "true"; other text rejects the
    // whole number.
    if (negative.error || (negative.value && *negative.value != "true")) {
        return std::nullopt;
    }
    if (negative.value) {
        out = "meno ";
    }
    const std::optional<std::string_view> integer = cursor.take("integer_part");
    if (!integer) {
        return std::nullopt;
    }
    out += *integer;
    const std::optional<std::string_view> fraction = cursor.take("fractional_part");
    if (fraction) {
        out.append(" virgola ").append(*fraction);
    }
    if (const std::optional<std::string_view> quantity = cursor.take("quantity")) {
        out.append(" ").append(*quantity);
        if (with_di) {
            out += " di";
        }
        return out;
    }
    // A bare integer is refused: "tre" alone gives none, while "tre" with the quantity "milioni"
    // has already returned "tre milioni".
    if (!fraction) {
        return std::nullopt;
    }
    return out;
}

std::optional<std::string> verbalize(common::Fields & cursor) {
    std::optional<std::string> out = body(cursor, false);
    if (!out || !end(cursor)) {
        return std::nullopt;
    }
    return out;
}

std::optional<std::string> verbalize_fields(const tag::FieldList & fields) {
    common::Fields cursor(fields);
    return verbalize(cursor);
}

}  // namespace talvex_textnorm::lang::it::verbalizers::decimal
