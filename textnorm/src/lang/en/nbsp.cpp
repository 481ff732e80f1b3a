/*
 * Forwards blank replacement to the shared helper and applies it before a name field is written.
 */
#include "nbsp.h"

#include "../common.h"

namespace talvex_textnorm::lang::en {

std::string nbsp_for_blanks(std::string_view words) {
    return common::nbsp_for_blanks(words);
}

std::string name_field(std::string_view words) {
    std::string out;
    common::field(out, "name", nbsp_for_blanks(words));
    return out;
}

}  // namespace talvex_textnorm::lang::en
