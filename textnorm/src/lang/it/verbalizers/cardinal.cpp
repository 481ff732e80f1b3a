/*
 * Turns cardinal fields into spoken words, or returns nothing when the fields do not have the
 * expected shape.
 */
#include "cardinal.h"

namespace talvex_textnorm::lang::it::verbalizers::cardinal {

std::optional<std::string> verbalize(common::Fields & cursor) {
    const common::Fields::Optional negative = cursor.opt("negative");
    // A missing negative is accepted, but one that is present must be exactly "true".
    if (negative.error || (negative.value && *negative.value != "true")) {
        return std::nullopt;
    }
    const std::optional<std::string_view> integer = cursor.take("integer");
    if (!integer || !cursor.at_end()) {
        return std::nullopt;
    }
    // With negative "true", integer "due" gives "meno due".
    return (negative.value ? "meno " : "") + std::string(*integer);
}

std::optional<std::string> verbalize_fields(const tag::FieldList & fields) {
    common::Fields cursor(fields);
    return verbalize(cursor);
}

}  // namespace talvex_textnorm::lang::it::verbalizers::cardinal
