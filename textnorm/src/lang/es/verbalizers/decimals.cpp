/*
 * Speaks a number with a decimal part, a quantity word, or both. parts reads the fields in a fixed
 * order into a Parts value, and masc and fem each turn such a value into words. verbalize joins
 * parts and masc, after checking the fields left over and lengthening the last word where needed.
 */
#include "verbalizers.h"

#include "../graph_utils.h"

#include "../../common.h"

namespace talvex_textnorm::lang::es::verbalizers::decimals {

std::optional<Parts> parts(const tag::FieldList & fields) {
    if (fields.empty()) {
        return std::nullopt;
    }
    common::Fields f(fields);
    Parts p;
    if (fields[0].key == "negative") {
        const std::optional<std::string_view> negative = f.take("negative");
        if (!negative || *negative != "true") {
            return std::nullopt;
        }
        p.negative = true;
    }
    const std::optional<std::string_view> integer = f.take("integer_part");
    if (!integer) {
        return std::nullopt;
    }
    p.integer = *integer;
    const common::Fields::Optional fractional = f.opt("fractional_part");
    if (fractional.error) {
        return std::nullopt;
    }
    p.fractional = fractional.value;
    const common::Fields::Optional quantity = f.opt("quantity");
    if (quantity.error) {
        return std::nullopt;
    }
    p.quantity = quantity.value;
    // A bare integer is not a decimal: without a fraction or a quantity there is no result.
    if (!p.fractional && !p.quantity) {
        return std::nullopt;
    }
    // Fields past this point are not looked at here; the caller has to check them, as verbalize
    // does.
    p.consumed = f.position();
    return p;
}

std::string masc(const Parts & p) {
    std::string out = p.negative ? "menos " : "";
    out += p.integer;
    if (p.fractional) {
        out.append(" coma ").append(*p.fractional);
    }
    if (p.quantity) {
        out.append(" ").append(*p.quantity);
    }
    return out;
}

std::optional<std::string> fem(const Parts & p) {
    // There is a feminine form only with a fraction and without a quantity.
    if (!p.fractional || p.quantity) {
        return std::nullopt;
    }
    std::string out = p.negative ? "menos " : "";
    out += graph_utils::shift_cardinal_gender(p.integer);
    out += graph_utils::shift_number_gender(" coma " + std::string(*p.fractional));
    return out;
}

std::optional<std::string> verbalize(const tag::FieldList & fields) {
    const std::optional<Parts> p = parts(fields);
    if (!p) {
        return std::nullopt;
    }
    for (size_t k = p->consumed; k < fields.size(); ++k) {
        if (fields[k].key != "preserve_order" || fields[k].value.kind != tag::Value::Kind::True) {
            return std::nullopt;
        }
    }
    // Alone, the last word is said in full: dos coma uno, tres coma veintiuno.
    Parts full = *p;
    const std::string fractional = p->fractional ? graph_utils::strip_cardinal_apocope(*p->fractional) : std::string();
    // Before a quantity the short form stays: integer "dos", fraction "un" and quantity "millones"
    // give "dos coma un millones", while without the quantity the result is "dos coma uno".
    if (p->fractional && !p->quantity) {
        full.fractional = fractional;
    }
    return masc(full);
}

}  // namespace talvex_textnorm::lang::es::verbalizers::decimals
