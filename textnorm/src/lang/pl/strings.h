#pragma once

// Byte-string tests the Polish readers share.

#include "../common.h"

#include <array>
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

// Whether the slash at `pos` divides in an equation, its equals sign read already or not.
inline bool division_slash(std::u32string_view chars, size_t pos) {
    return common::division_slash(chars, pos, U"równa się");
}

// The Polish names of the Latin letters, A to Z, as element symbols and codes are spelled: "ha dwa o".
inline constexpr std::array<std::string_view, 26> LETTER_NAMES = {
    "a",  "be", "ce", "de", "e",  "ef", "gie", "ha", "i",   "jot", "ka",  "el",    "em",
    "en", "o",  "pe", "ku", "er", "es", "te",  "u",  "fau", "wu",  "iks", "igrek", "zet"};

using common::first_char;
using common::last_char;

}  // namespace talvex_textnorm::lang::pl
