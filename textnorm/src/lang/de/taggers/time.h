#pragma once

// The German time tagger: clock times followed by Uhr (7 Uhr, 14:30 Uhr, 14:30:15 Uhr),
// each optionally with a time zone after it, and times taken (2:05:37, 2:30 Minuten).

#include "../mod.h"

#include "../../../text.h"

namespace talvex_textnorm::lang::de::taggers::time {

// Time-zone abbreviations and their spelled names.
const text::Table & time_zones();

class Time : public Spans {
public:
    bool may_start(char32_t c) const override;
    void spans(std::u32string_view chars, size_t pos, Sink & sink) const override;
};

}  // namespace talvex_textnorm::lang::de::taggers::time
