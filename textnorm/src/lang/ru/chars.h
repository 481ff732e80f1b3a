#pragma once

// Character classes the Russian modules share.

namespace talvex_textnorm::lang::ru {

// U+0410 to U+044F, Ё and ё.
inline bool is_cyrillic_letter(char32_t c) {
    return (c >= 0x410 && c <= 0x44F) || c == 0x401 || c == 0x451;
}

}  // namespace talvex_textnorm::lang::ru
