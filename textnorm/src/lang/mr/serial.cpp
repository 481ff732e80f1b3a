#include "serial.h"

#include "../gu/mod.h"
#include "mod.h"

#include <array>
#include <bitset>

namespace talvex_textnorm::lang::mr::serial {

bool marathi_letter(char32_t c) {
    static const std::bitset<128> CHARS_INDEX = [] {
        std::bitset<128> flags;
        for (const std::string_view line : gu::lines(data("mr-devanagari-letters.txt"))) {
            const char32_t first = chars_of(line)[0];
            if (first >= 0x0900 && first <= 0x097F) {
                flags.set(first - 0x0900);
            }
        }
        return flags;
    }();
    return c >= 0x0900 && c <= 0x097F && CHARS_INDEX.test(c - 0x0900);
}

std::optional<std::string_view> letter(char32_t c) {
    static const std::array<std::optional<std::string_view>, 26> LETTER_INDEX = [] {
        std::array<std::optional<std::string_view>, 26> names;
        for (const gu::Row & row : gu::rows(data("mr-letter-names.tsv"))) {
            if (row.key.size() != 1) {
                continue;
            }
            const char k = static_cast<char>(row.key[0] >= 'a' && row.key[0] <= 'z' ? row.key[0] - 32 : row.key[0]);
            if (k >= 'A' && k <= 'Z') {
                names[static_cast<size_t>(k - 'A')] = row.value;
            }
        }
        return names;
    }();
    const char32_t upper = c >= 'a' && c <= 'z' ? c - 32 : c;
    if (upper < 'A' || upper > 'Z') {
        return std::nullopt;
    }
    return LETTER_INDEX[upper - 'A'];
}

}  // namespace talvex_textnorm::lang::mr::serial
