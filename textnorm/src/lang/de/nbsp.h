#pragma once

// No-break spaces keep a field value that holds spaces one value.

#include <string>
#include <string_view>

namespace talvex_textnorm::lang::de {

inline constexpr std::string_view NBSP = "\xC2\xA0";

// `text` with every no-break space written as a space.
inline std::string nbsp_as_space(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, NBSP.size(), NBSP) == 0) {
            out.push_back(' ');
            i += NBSP.size() - 1;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

}  // namespace talvex_textnorm::lang::de
