#include "fraction.h"

#include "fields.h"

#include "../../common.h"

namespace talvex_textnorm::lang::hu::verbalizers::fraction {

std::optional<std::string> verbalize(const tag::FieldList & fields) {
    common::Fields f(fields);
    std::optional<std::string> sign = sign_words(f);
    if (!sign) {
        return std::nullopt;
    }
    std::string out = std::move(*sign);
    const common::Fields::Optional whole = f.opt("integer_part");
    if (whole.error) {
        return std::nullopt;
    }
    if (whole.value) {
        out.append(*whole.value).append(" és ");
    }
    const std::optional<std::string_view> numerator = f.take("numerator");
    const std::optional<std::string_view> denominator = numerator ? f.take("denominator") : std::nullopt;
    if (!denominator) {
        return std::nullopt;
    }
    out.append(*numerator).append(" ").append(*denominator);
    if (!only_order_marks(f)) {
        return std::nullopt;
    }
    return out;
}

}  // namespace talvex_textnorm::lang::hu::verbalizers::fraction
