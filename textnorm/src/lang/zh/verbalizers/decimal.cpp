/*
 * Reads signs, integer part, fractional part and an optional quantity, joining the two parts with
 * 点. The measure verbalizer also calls decimal for its nested form.
 */
#include "steps.h"

namespace talvex_textnorm::lang::zh::verbalizers::decimal {

bool decimal(Cur & cur, std::string & out) {
    const Cur saved = cur;
    const size_t mark = out.size();
    // Signs may repeat, each adding its own 负; any other sign value ends the loop with cur still
    // before it.
    for (;;) {
        Cur probe = cur;
        const std::optional<std::u32string_view> sign = probe.field_ws(U"negative:");
        if (!sign || *sign != U"负") {
            break;
        }
        out.append("负");
        cur = probe;
        cur.skip_ws();
    }
    auto fail = [&] {
        cur = saved;
        out.resize(mark);
        return false;
    };
    const std::optional<std::u32string_view> integer = cur.field(U"integer_part: \"");
    if (!integer) {
        return fail();
    }
    append_chars(out, *integer);
    cur.skip_ws();
    out.append("点");
    const std::optional<std::u32string_view> fractional = cur.field(U"fractional_part: \"");
    if (!fractional) {
        return fail();
    }
    append_chars(out, *fractional);
    // Blanks are taken only if a quantity follows; otherwise cur stays right after the fractional
    // part.
    Cur ahead = cur;
    ahead.skip_ws();
    if (const std::optional<std::u32string_view> quantity = ahead.field_ws(U"quantity:")) {
        append_chars(out, *quantity);
        cur = ahead;
    }
    return true;
}

bool step(Cur & cur, std::string & out) {
    return class_step(cur, out, U"decimal", decimal);
}

}  // namespace talvex_textnorm::lang::zh::verbalizers::decimal
