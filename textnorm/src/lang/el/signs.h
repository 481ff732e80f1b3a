#pragma once

// Signs and blanks at the edges of a span, as the Greek readers strip them.

#include "../common.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace talvex_textnorm::lang::el {

// U+2212, the minus sign.
constexpr std::string_view MINUS_SIGN = "\u2212";

using common::strip_minus;

// The words of a sign before a number ('~', '±', '≈', '<', '>', '≤', '≥', '≠'); strips the sign
// and one blank after it from `text`. Empty, with `text` kept, without a sign or a number.
inline std::string_view strip_sign(std::string_view & text) {
    static constexpr std::pair<std::string_view, std::string_view> SIGNS[] = {
        {"~", "περίπου"},
        {"\u00B1", "συν πλην"},
        {"\u2248", "περίπου"},
        {"<", "μικρότερο από"},
        {">", "μεγαλύτερο από"},
        {"\u2264", "μικρότερο ή ίσο με"},
        {"\u2265", "μεγαλύτερο ή ίσο με"},
        {"\u2260", "διάφορο από"},
    };
    for (const auto & [sign, words] : SIGNS) {
        if (!common::starts_with(text, sign)) {
            continue;
        }
        std::string_view rest = text.substr(sign.size());
        if (common::starts_with(rest, " ")) {
            rest.remove_prefix(1);
        }
        if (rest.empty()) {
            return {};
        }
        text = rest;
        return words;
    }
    return {};
}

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

// The two sides of `text` around the first of `separators` in it that `read` reads both of,
// joined by έως ("9:00-17:00" εννέα έως πέντε); nothing when no dash parts it so.
template <class Separators, class Read>
std::optional<std::string> range_reading(std::string_view text, const Separators & separators, Read read) {
    if (!may_hold_dash(text)) {
        return std::nullopt;
    }
    for (const std::string_view sep : separators) {
        const size_t at = text.find(sep);
        if (at == std::string_view::npos) {
            continue;
        }
        const std::optional<std::string> a = read(text.substr(0, at));
        const std::optional<std::string> b = read(text.substr(at + sep.size()));
        if (a && b) {
            return *a + " έως " + *b;
        }
    }
    return std::nullopt;
}

}  // namespace talvex_textnorm::lang::el
