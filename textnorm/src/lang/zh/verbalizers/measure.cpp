/*
 * Reads a measure as a nested cardinal, decimal or fraction followed by its units, reusing the
 * readers of those classes. The three forms are tried in turn from the same start, and the first
 * that fits wins.
 */
#include "steps.h"

namespace talvex_textnorm::lang::zh::verbalizers::measure {

namespace {

// The nested closing brace of a cardinal: a blank, "}" and a blank.
bool close_nested(Cur & cur) {
    // The number reader may already have skipped the blanks before the brace, so step back over
    // them; otherwise the check for at least one blank would fail.
    while (cur.pos > 0 && cur.chars[cur.pos - 1] == U' ') {
        --cur.pos;
    }
    const size_t from = cur.pos;
    cur.skip_ws();
    if (cur.pos == from || cur.chars[cur.pos - 1] != U' ') {
        return false;
    }
    return cur.eat(U"} ");
}

bool units(Cur & cur, std::string & out) {
    cur.skip_ws();
    const std::optional<std::u32string_view> value = cur.field(U"units: \"");
    if (!value) {
        return false;
    }
    append_chars(out, *value);
    return true;
}

bool whole(Cur & cur, std::string & out) {
    if (!cur.eat(U"cardinal { ") || !cardinal::numbers(cur, out) || !close_nested(cur)) {
        return false;
    }
    const Cur after = cur;
    if (!units(cur, out)) {
        // Units are optional after a cardinal, and this gives back the blanks that units skipped
        // while looking for them.
        cur = after;
    }
    return true;
}

// A nested `name {` dict read by `number`, then its "}" and the required units.
bool nested(Cur & cur, std::string & out, std::u32string_view opening, Step number) {
    if (!cur.eat(opening)) {
        return false;
    }
    cur.skip_ws();
    if (!number(cur, out)) {
        return false;
    }
    cur.skip_ws();
    // Here, unlike after a cardinal, missing units refuse the whole form.
    return cur.eat(U"}") && units(cur, out);
}

bool body(Cur & cur, std::string & out) {
    const Cur start = cur;
    const size_t mark = out.size();
    if (whole(cur, out)) {
        return true;
    }
    // A failed try can leave cur moved and text written, for example when the number was read but
    // its brace was not, so both are reset before the next.
    cur = start;
    out.resize(mark);
    if (nested(cur, out, U"decimal {", decimal::decimal)) {
        return true;
    }
    cur = start;
    out.resize(mark);
    if (nested(cur, out, U"fraction {", fraction::fraction)) {
        return true;
    }
    cur = start;
    out.resize(mark);
    return false;
}

}  // namespace

bool step(Cur & cur, std::string & out) {
    return class_step(cur, out, U"measure", body);
}

}  // namespace talvex_textnorm::lang::zh::verbalizers::measure
