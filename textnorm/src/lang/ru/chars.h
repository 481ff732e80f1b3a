#pragma once

// Character classes and small readers the Russian modules share.

#include "../../text.h"
#include "../common.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace talvex_textnorm::lang::ru {

// U+0410 to U+044F, Ё and ё.
inline bool is_cyrillic_letter(char32_t c) {
    return (c >= 0x410 && c <= 0x44F) || c == 0x401 || c == 0x451;
}

// `text` without Unicode white space at both ends.
inline std::string_view trim_white_space(std::string_view text) {
    while (!text.empty() && text::is_white_space(common::first_char(text))) {
        size_t i = 0;
        text::next_char(text, i);
        text.remove_prefix(i);
    }
    while (!text.empty() && text::is_white_space(common::last_char(text))) {
        size_t start = text.size() - 1;
        while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) {
            --start;
        }
        text.remove_suffix(text.size() - start);
    }
    return text;
}

// A number field of a date or a clock time: ASCII digits after an optional "+", fitting 64 bits.
inline std::optional<uint64_t> number_field(std::string_view text) {
    if (common::starts_with(text, "+")) {
        text.remove_prefix(1);
    }
    if (text.empty() || text.size() > 20 || !common::all_ascii_digits(text) ||
        (text.size() == 20 && text > "18446744073709551615")) {
        return std::nullopt;
    }
    return std::stoull(std::string(text));
}

}  // namespace talvex_textnorm::lang::ru
