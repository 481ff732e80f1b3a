/*
 * Reads an optional minus, an integer and an optional quantity, and writes them in that order with
 * the minus as 负. The measure verbalizer calls numbers too, for its nested cardinal.
 */
#include "steps.h"

namespace talvex_textnorm::lang::zh::verbalizers::cardinal {

bool numbers(Cur & cur, std::string & out) {
    const Cur saved = cur;
    const size_t mark = out.size();
    if (cur.eat(U"negative: \"-\"")) {
        out.append("负");
        cur.skip_ws();
    }
    const std::optional<std::u32string_view> integer = cur.field(U"integer: \"");
    if (!integer) {
        // Takes back a 负 already written too.
        cur = saved;
        out.resize(mark);
        return false;
    }
    append_chars(out, *integer);
    cur.skip_ws();
    if (const std::optional<std::u32string_view> quantity = cur.field(U"quantity: \"")) {
        append_chars(out, *quantity);
    }
    return true;
}

bool step(Cur & cur, std::string & out) {
    return class_step(cur, out, U"cardinal", numbers);
}

}  // namespace talvex_textnorm::lang::zh::verbalizers::cardinal
