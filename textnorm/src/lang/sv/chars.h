#pragma once

// The character classes the readings look at next to a number or a word.

#include "../common.h"
#include "../../text.h"

#include <string_view>

namespace talvex_textnorm::lang::sv {

// An ASCII letter or one of the marked letters of Swedish words and names.
inline bool is_swedish_letter(char32_t c) {
    return common::is_ascii_letter(c) || std::u32string_view(U"ÄÅÉÖÜäåéöü").find(c) != std::u32string_view::npos;
}

// A letter of any script.
inline bool is_any_letter(char32_t c) {
    return common::is_ascii_letter(c) || (c > 0x7F && common::is_alphabetic(c));
}

// The first position from `pos` that holds no blank.
inline size_t skip_blanks(std::u32string_view chars, size_t pos) {
    while (pos < chars.size() && text::is_lattice_space(chars[pos])) {
        ++pos;
    }
    return pos;
}

}  // namespace talvex_textnorm::lang::sv
