#pragma once

// The Japanese date tagger: numeric dates with separators, years with "年" (after an era
// or calendar name or its abbreviation), months, the parts of a month, days, bare years,
// centuries, decades and days of the week in parentheses, alone or combined.

#include "../../../text.h"

#include <cstdint>
#include <string_view>

namespace talvex_textnorm::lang::ja::taggers::date {

// Whether a date may start at `ch`.
bool can_start(char32_t ch);

// Whether a season over two years starts at s: four digits, "/", the next year's last two
// digits ("2023/24").
bool season_at(std::u32string_view chars, size_t s);

const text::Table & MONTH();  // "1" .. "12" and their readings
const text::Table & DAY();    // "1" .. "31"

struct Date {
    int64_t weight = 0;

    // Reports every date that starts at `start`, in a fixed order.
    template <class S> void spans(std::u32string_view chars, size_t start, S & sink) const;
};

}  // namespace talvex_textnorm::lang::ja::taggers::date
