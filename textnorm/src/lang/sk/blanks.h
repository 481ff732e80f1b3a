#pragma once

// The blanks and dashes of Slovak spans: U+0020 trimmed around the parts of a span, and the
// dashes that join the two sides of a range.

#include "../../text.h"

#include <array>
#include <string_view>

namespace talvex_textnorm::lang::sk {

// Hyphen, en dash and em dash; clock-time ranges take the first two only.
constexpr std::array<std::string_view, 3> DASHES = {"-", "–", "—"};

inline std::string_view trim_start(std::string_view text) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    return text;
}

inline std::string_view trim_end(std::string_view text) {
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    return text;
}

// The text without one blank at its end (`at_end`) or at its start.
inline std::string_view without_one_blank(std::string_view text, bool at_end) {
    if (at_end && !text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    } else if (!at_end && !text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    return text;
}

// The byte length of one of the first `count` dashes at byte i, or 0.
inline size_t dash_at(std::string_view text, size_t i, size_t count) {
    // Each dash begins with '-' or with the lead byte 0xE2 of U+2013 and U+2014.
    if (i >= text.size() || (text[i] != '-' && static_cast<unsigned char>(text[i]) != 0xE2)) {
        return 0;
    }
    for (size_t d = 0; d < count; ++d) {
        if (text.compare(i, DASHES[d].size(), DASHES[d]) == 0) {
            return DASHES[d].size();
        }
    }
    return 0;
}

// Calls `at(byte, length)` for each of the first `count` dashes standing in the text, left
// to right.
template <typename At>
void for_each_dash(std::string_view text, size_t count, At && at) {
    for (size_t i = 0; i < text.size();) {
        const size_t here = i;
        text::next_char(text, i);
        if (const size_t length = dash_at(text, here, count)) {
            at(here, length);
        }
    }
}

}  // namespace talvex_textnorm::lang::sk
