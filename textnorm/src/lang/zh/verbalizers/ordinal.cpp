/*
 * Speaks an ordinal token that holds either one integer or a range of two integers. `body` tries
 * the single integer first and takes it only if the closing brace follows; otherwise it starts
 * over and reads an optional range word, an integer, a range word and an integer.
 */
#include "steps.h"

namespace talvex_textnorm::lang::zh::verbalizers::ordinal {

namespace {

bool integer(Cur & cur, std::string & out) {
    const std::optional<std::u32string_view> value = cur.field_ws(U"integer:");
    if (!value) {
        return false;
    }
    append_chars(out, *value);
    return true;
}

bool only(std::u32string_view value, char32_t c) {
    for (char32_t v : value) {
        if (v != c) {
            return false;
        }
    }
    // An empty value passes the loop untested, so it is refused here.
    return !value.empty();
}

bool morpheme(Cur & cur, std::string & out) {
    const Cur saved = cur;
    const std::optional<std::u32string_view> value = cur.field(U"range: \"");
    if (!value) {
        return false;
    }
    if (only(*value, U'从') || only(*value, U'到')) {
        append_chars(out, *value);
        return true;
    }
    if (*value == U"-" || *value == U"~" || *value == U"—" || *value == U"——") {
        // Dash and tilde signs are spoken as 到, so 一, "-", 三 becomes 一到三.
        out.append("到");
        return true;
    }
    // The value was read but is no known range word, so the cursor goes back before it.
    cur = saved;
    return false;
}

bool body(Cur & cur, std::string & out) {
    const Cur start = cur;
    const size_t mark = out.size();
    if (integer(cur, out)) {
        Cur after = cur;
        after.skip_ws();
        if (!after.at_end() && after.peek() == U'}') {
            return true;
        }
    }
    // The first attempt may have read and written an integer, which would otherwise appear twice.
    cur = start;
    out.resize(mark);
    if (morpheme(cur, out)) {
        cur.skip_ws();
    }
    const bool range = integer(cur, out) && (cur.skip_ws(), morpheme(cur, out)) && (cur.skip_ws(), integer(cur, out));
    if (range) {
        cur.skip_ws();
        return true;
    }
    cur = start;
    out.resize(mark);
    return false;
}

}  // namespace

bool step(Cur & cur, std::string & out) {
    return class_step(cur, out, U"ordinal", body);
}

}  // namespace talvex_textnorm::lang::zh::verbalizers::ordinal
