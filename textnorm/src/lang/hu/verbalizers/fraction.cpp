/*
 * Speaks the sign, then either the numerator and denominator alone or a whole part joined to them,
 * with short forms for halves; a missing numerator or denominator, or a trailing field other than
 * an order mark, refuses the token.
 */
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
    const std::optional<std::string_view> numerator = f.take("numerator");
    const std::optional<std::string_view> denominator = numerator ? f.take("denominator") : std::nullopt;
    if (!denominator) {
        return std::nullopt;
    }
    const bool half = *numerator == "egy" && *denominator == "fél";
    if (whole.value && half && *whole.value == "egy") {
        out.append("másfél");  // one and a half
    } else if (whole.value) {
        // A whole number and a half: két és fél, három és fél.
        std::string_view w = *whole.value;
        // The end of the whole number changes before "és", so "huszonkettő" with "egy" and "fél"
        // becomes "huszonkét és fél".
        const bool two = common::ends_with(w, "kettő");
        if (two) {
            w.remove_suffix(std::string_view("kettő").size());
        }
        out.append(w).append(two ? "két" : "").append(" és ");
        // Other fractions keep their numerator, as in "három és két harmad".
        out.append(half ? "fél" : std::string(*numerator) + " " + std::string(*denominator));
    } else {
        out.append(*numerator).append(" ").append(*denominator);
    }
    if (!only_order_marks(f)) {
        return std::nullopt;
    }
    return out;
}

}  // namespace talvex_textnorm::lang::hu::verbalizers::fraction
