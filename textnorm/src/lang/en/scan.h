#pragma once

// Small character tests of the English span finders.

#include "../../text.h"
#include "tables.h"

#include <string_view>

namespace talvex_textnorm::lang::en {

inline bool char_at(std::u32string_view chars, size_t p, char32_t c) {
    return p < chars.size() && chars[p] == c;
}

inline bool digit_at(std::u32string_view chars, size_t p) {
    return p < chars.size() && is_ascii_digit(chars[p]);
}

inline bool is_ascii_letter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}

// The first position at or after p that holds no blank.
inline size_t skip_blanks(std::u32string_view chars, size_t p) {
    while (p < chars.size() && text::is_lattice_space(chars[p])) {
        ++p;
    }
    return p;
}

}  // namespace talvex_textnorm::lang::en
