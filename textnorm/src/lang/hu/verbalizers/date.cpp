/*
 * Joins the optional year, the required month and the optional day with spaces; order marks may
 * follow, and any other leftover field refuses the token.
 */
#include "date.h"

#include "fields.h"

#include "../../common.h"

namespace talvex_textnorm::lang::hu::verbalizers::date {

std::optional<std::string> verbalize(const tag::FieldList & fields) {
    common::Fields f(fields);
    std::string    out;
    const common::Fields::Optional year = f.opt("year");
    if (year.error) {
        return std::nullopt;
    }
    if (year.value) {
        out.append(*year.value).append(" ");
    }
    const std::optional<std::string_view> month = f.take("month");
    if (!month) {
        return std::nullopt;
    }
    const common::Fields::Optional day = f.opt("day");
    if (day.error) {
        return std::nullopt;
    }
    // A month needs a year or a day beside it: with a year the text may end at the month, but a
    // month alone is refused.
    if (day.value) {
        out.append(*month).append(" ").append(*day.value);
    } else if (year.value) {
        out.append(*month);
    } else {
        return std::nullopt;
    }
    if (!only_order_marks(f)) {
        return std::nullopt;
    }
    return out;
}

}  // namespace talvex_textnorm::lang::hu::verbalizers::date
