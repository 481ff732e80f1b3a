/*
 * Decodes UTF-8 text one code point at a time, maps it through a case table and re-encodes it; the
 * named helpers only pick the direction and whether mapping stops after the first code point.
 */
#pragma once

// Whole-text case mappings over the core's full Unicode case tables.

#include "../../text.h"

#include <string>
#include <string_view>

namespace talvex_textnorm::lang::ru {

inline std::string map_case(std::string_view text, bool upper, bool first_only) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const size_t at = i;
        const char32_t c = text::next_char(text, i);
        // With "мая", "М" is written first, then at is 2 and "ая" is copied unchanged.
        if (first_only && at > 0) {
            out.append(text.substr(at));
            break;
        }
        // One code point can map to several, as "ß" to "SS".
        for (char32_t m : upper ? text::upper_mapping(c) : text::lower_mapping(c)) {
            text::append_utf8(out, m);
        }
    }
    return out;
}

inline std::string lower(std::string_view text) {
    return map_case(text, false, false);
}
inline std::string upper(std::string_view text) {
    return map_case(text, true, false);
}
// The first character upper-cased, the rest unchanged.
inline std::string capitalize(std::string_view text) {
    return map_case(text, true, true);
}

}  // namespace talvex_textnorm::lang::ru
