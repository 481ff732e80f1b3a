#include "decimal.h"

#include "../../common.h"

namespace talvex_textnorm::lang::hu::verbalizers::decimal {

std::optional<std::string> verbalize(const tag::FieldList & fields) {
    common::Fields f(fields);
    std::string    out;
    const common::Fields::Optional negative = f.opt("negative");
    if (negative.error || (negative.value && *negative.value != "true")) {
        return std::nullopt;
    }
    if (negative.value) {
        out = "mínusz ";
    }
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
    while (!f.at_end()) {
        if (!f.preserve_order()) {
            return std::nullopt;
        }
    }
    return out;
}

}  // namespace talvex_textnorm::lang::hu::verbalizers::decimal
