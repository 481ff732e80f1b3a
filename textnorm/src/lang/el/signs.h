#pragma once

// Signs and blanks at the edges of a span, as the Greek readers strip them.

#include "../common.h"

#include <string_view>

namespace talvex_textnorm::lang::el {

// U+2212, the minus sign.
constexpr std::string_view MINUS_SIGN = "\u2212";

using common::strip_minus;

// `text` without one blank at its end.
inline std::string_view less_trailing_blank(std::string_view text) {
    if (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    return text;
}

// Whether `text` may hold a range dash: every range separator holds "-" or begins "–" or
// "—" with the byte 0xE2, so a text without both has none and is not searched for each.
inline bool may_hold_dash(std::string_view text) {
    // A plain loop: find_first_of searches the set anew for every byte.
    for (const char c : text) {
        if (c == '-' || c == '\xE2') {
            return true;
        }
    }
    return false;
}

}  // namespace talvex_textnorm::lang::el
