/*
 * Joins the sign words and the required `integer` field, which must be the last one.
 */
#include "cardinal.h"

#include "fields.h"

#include "../../common.h"

namespace talvex_textnorm::lang::hu::verbalizers::cardinal {

std::optional<std::string> verbalize(const tag::FieldList & fields) {
    common::Fields f(fields);
    std::optional<std::string> sign = sign_words(f);
    if (!sign) {
        return std::nullopt;
    }
    std::string out = std::move(*sign);
    const std::optional<std::string_view> integer = f.take("integer");
    // Any field left after the integer, an order mark included, refuses the token.
    if (!integer || !f.at_end()) {
        return std::nullopt;
    }
    return out.append(*integer);
}

}  // namespace talvex_textnorm::lang::hu::verbalizers::cardinal
