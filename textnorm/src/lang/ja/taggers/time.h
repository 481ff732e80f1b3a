#pragma once

// The Japanese time tagger: hours, minutes and seconds with their unit words (whole or
// with a decimal point, after an optional time of day) and clock times with colons.

#include "../../../text.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace talvex_textnorm::lang::ja::taggers::time {

// The first characters of the times of day, ascending.
const std::u32string & DIVISION_FIRST();

struct Time {
    int64_t weight = 0;

    // Reports every time that starts at `start`, in a fixed order.
    template <class S> void spans(std::u32string_view chars, size_t start, S & sink) const;
};

}  // namespace talvex_textnorm::lang::ja::taggers::time
