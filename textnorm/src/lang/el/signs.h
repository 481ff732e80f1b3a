#pragma once

// Signs and blanks at the edges of a span, as the Greek readers strip them.

#include "../common.h"

#include <string_view>

namespace talvex_textnorm::lang::el {

// U+2212, the minus sign.
constexpr std::string_view MINUS_SIGN = "\u2212";

// Removes a leading "-" or "−"; false when there is none.
inline bool strip_minus(std::string_view & text) {
    if (common::starts_with(text, "-")) {
        text.remove_prefix(1);
        return true;
    }
    if (common::starts_with(text, MINUS_SIGN)) {
        text.remove_prefix(MINUS_SIGN.size());
        return true;
    }
    return false;
}

// `text` without one blank at its end.
inline std::string_view less_trailing_blank(std::string_view text) {
    if (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    return text;
}

}  // namespace talvex_textnorm::lang::el
