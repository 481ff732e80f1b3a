#pragma once

// Byte-string tests the Polish readers share.

#include "../../text.h"

#include <cstdint>
#include <string_view>

namespace talvex_textnorm::lang::pl {

// The value of ASCII digits (no overflow check: callers pass at most 12 digits).
inline uint64_t digits_value(std::string_view digits) {
    uint64_t v = 0;
    for (char c : digits) {
        v = v * 10 + static_cast<uint64_t>(c - '0');
    }
    return v;
}

// The first and the last code point of non-empty UTF-8.
inline char32_t first_char(std::string_view text) {
    size_t i = 0;
    return text::next_char(text, i);
}

inline char32_t last_char(std::string_view text) {
    size_t start = text.size() - 1;
    while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) {
        --start;
    }
    return text::next_char(text, start);
}

}  // namespace talvex_textnorm::lang::pl
