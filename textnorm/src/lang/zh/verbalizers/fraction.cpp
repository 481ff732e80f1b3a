/*
 * Writes a fraction in spoken order, denominator, 分之, numerator, after an optional sign and whole
 * part. The function fraction handles the sign and hands the rest to body, and the measure
 * verbalizer calls it as well.
 */
#include "steps.h"

namespace talvex_textnorm::lang::zh::verbalizers::fraction {

bool body(Cur & cur, std::string & out) {
    const Cur saved = cur;
    const size_t mark = out.size();
    auto fail = [&] {
        cur = saved;
        out.resize(mark);
        return false;
    };
    // A leading integer_part makes a mixed number, where both other fields are required: 一, 二, 一
    // gives 一又二分之一.
    if (const std::optional<std::u32string_view> whole = cur.field_ws(U"integer_part:")) {
        append_chars(out, *whole);
        out.append("又");
        cur.skip_ws();
        const std::optional<std::u32string_view> denominator = cur.field_ws(U"denominator:");
        if (!denominator) {
            return fail();
        }
        append_chars(out, *denominator);
        cur.skip_ws();
        out.append("分之");
        const std::optional<std::u32string_view> numerator = cur.field_ws(U"numerator:");
        if (!numerator) {
            return fail();
        }
        append_chars(out, *numerator);
        return true;
    }
    // Without a denominator («分之5») the numerator follows 分之 alone.
    if (const std::optional<std::u32string_view> denominator = cur.field_ws(U"denominator:")) {
        append_chars(out, *denominator);
        cur.skip_ws();
    } else if (!cur.looking_at(U"numerator:")) {
        return fail();
    }
    out.append("分之");
    std::optional<std::u32string_view> numerator = cur.field_ws(U"numerator:");
    if (!numerator) {
        // After a denominator, the numerator may also come under the name integer_part.
        numerator = cur.field(U"integer_part: \"");
    }
    if (!numerator) {
        return fail();
    }
    append_chars(out, *numerator);
    return true;
}

bool fraction(Cur & cur, std::string & out) {
    const Cur saved = cur;
    const size_t mark = out.size();
    std::optional<std::u32string_view> sign = cur.field_ws(U"positive:");
    if (!sign) {
        sign = cur.field_ws(U"negative:");
    }
    if (!sign) {
        return body(cur, out);
    }
    append_chars(out, *sign);
    cur.skip_ws();
    if (body(cur, out)) {
        return true;
    }
    // On failure body goes back only to just after the sign, so the sign itself is undone here.
    cur = saved;
    out.resize(mark);
    return false;
}

bool step(Cur & cur, std::string & out) {
    return class_step(cur, out, U"fraction", fraction);
}

}  // namespace talvex_textnorm::lang::zh::verbalizers::fraction
