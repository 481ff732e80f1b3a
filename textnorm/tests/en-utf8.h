#pragma once

// Code points as UTF-8, for the messages of failed checks.

#include "text.h"

#include <string>
#include <string_view>

namespace en_test {

inline std::string utf8(std::u32string_view s) {
    std::string out;
    for (char32_t c : s) {
        talvex_textnorm::text::append_utf8(out, c);
    }
    return out;
}

}  // namespace en_test
