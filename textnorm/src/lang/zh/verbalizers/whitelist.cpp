/*
 * Speaks tokens that belong to no other class by copying their name value. `word` takes only a
 * name of exactly one code point; `whitelist` then takes a name of any length.
 */
#include "steps.h"

namespace talvex_textnorm::lang::zh::verbalizers::whitelist {

bool word(Cur & cur, std::string & out) {
    const std::optional<std::u32string_view> value = cur.field(U"name: \"");
    if (!value || value->size() != 1) {
        return false;
    }
    append_chars(out, *value);
    return true;
}

bool whitelist(Cur & cur, std::string & out) {
    // This field is consumed and counts as success but adds nothing to the output.
    if (cur.eat(U"erhua: \"儿\"")) {
        return true;
    }
    const std::optional<std::u32string_view> value = cur.field(U"name: \"");
    if (!value) {
        return false;
    }
    append_chars(out, *value);
    return true;
}

}  // namespace talvex_textnorm::lang::zh::verbalizers::whitelist
