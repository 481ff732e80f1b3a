// The normalizer's C interface on any bytes, in every language that has a grammar: a handle that
// lives across inputs (asked twice, the second answer from its memo) and a fresh one give the same
// text, and that text is well-formed UTF-8. Both handles know markup tags, so an input with '<'
// also takes the tag path.

#define TALVEX_TEXTNORM_NO_TYPEDEF
#include "lang.h"
#include "talvex_textnorm.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace {

constexpr std::string_view TAGS = "break\np\nb\nspeak";

// Whether the bytes are well-formed UTF-8 (the byte ranges of the Unicode table of
// well-formed sequences: no overlong forms, no surrogates, nothing beyond U+10FFFF).
bool well_formed_utf8(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        const unsigned char b = static_cast<unsigned char>(s[i]);
        size_t len = 0;
        unsigned char lo = 0x80, hi = 0xBF;
        if (b < 0x80) {
            len = 1;
        } else if (b >= 0xC2 && b <= 0xDF) {
            len = 2;
        } else if (b >= 0xE0 && b <= 0xEF) {
            len = 3;
            lo = b == 0xE0 ? 0xA0 : 0x80;
            hi = b == 0xED ? 0x9F : 0xBF;
        } else if (b >= 0xF0 && b <= 0xF4) {
            len = 4;
            lo = b == 0xF0 ? 0x90 : 0x80;
            hi = b == 0xF4 ? 0x8F : 0xBF;
        } else {
            return false;
        }
        if (i + len > s.size()) {
            return false;
        }
        for (size_t k = 1; k < len; ++k) {
            const unsigned char c = static_cast<unsigned char>(s[i + k]);
            if (c < (k == 1 ? lo : 0x80) || c > (k == 1 ? hi : 0xBF)) {
                return false;
            }
        }
        i += len;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t * data, size_t size) {
    static talvex_textnorm_handle * const live = talvex_textnorm_new(TAGS.data(), TAGS.size());
    talvex_textnorm_handle * fresh = talvex_textnorm_new(TAGS.data(), TAGS.size());
    const char * text = reinterpret_cast<const char *>(data);
    for (const std::string_view code : talvex_textnorm::lang::CODES) {
        if (!talvex_textnorm_supported(code.data(), code.size())) {
            continue;
        }
        char * first = talvex_textnorm_normalize(live, text, size, code.data(), code.size());
        char * again = talvex_textnorm_normalize(live, text, size, code.data(), code.size());
        char * other = talvex_textnorm_normalize(fresh, text, size, code.data(), code.size());
        if (first == nullptr || again == nullptr || other == nullptr || std::strcmp(first, again) != 0 ||
            std::strcmp(first, other) != 0 || !well_formed_utf8(first)) {
            std::abort();
        }
        talvex_textnorm_free(first);
        talvex_textnorm_free(again);
        talvex_textnorm_free(other);
    }
    talvex_textnorm_delete(fresh);
    return 0;
}
