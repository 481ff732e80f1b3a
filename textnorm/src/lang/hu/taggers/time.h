#pragma once

// Hungarian clock times ('14:30', '9 órakor', '14 óra 30 perc', '2:30 pm', '14:30 cet'):
// the tagger, its unit and zone tables, and the per-thread readings recorded during the
// search, from which chosen candidates are written without a second run.

#include "../mod.h"

#include <optional>
#include <string>
#include <string_view>

namespace talvex_textnorm::lang::hu::taggers::time {

struct ClockReading {
    unsigned                hours = 0;
    std::optional<unsigned> minutes;  // present only when not 0
    std::optional<unsigned> seconds;  // present only when not 0
    std::string_view        suffix;   // empty: none; a view of a static word
    std::string_view        zone;     // empty: none; letters apart by U+00A0
};

// Empties the calling thread's recorded readings (a new text starts).
void clear_readings();
// The tag text of the first reading recorded for the span, unless it is a raw one.
std::optional<std::string> reading(size_t start, size_t end);
std::string render(const ClockReading & reading);

class Time : public Lazy {
public:
    void run(std::u32string_view chars, size_t start, Sink & sink) const override;
};

}  // namespace talvex_textnorm::lang::hu::taggers::time
