#pragma once

// The cheap forms that the dispatcher proposes without text and that materialize
// recognises again when such a candidate is chosen.

#include <optional>
#include <string_view>

namespace talvex_textnorm::lang::nl::quick {

// «9:15»: one or two digits up to 23, a colon, one or two digits not starting with "0".
struct Clock {
    unsigned hours;
    unsigned minutes;
};
std::optional<Clock> clock(std::string_view text);

// 1 to 3 ASCII digits at the start of `text`, no leading "0" unless alone, not followed
// by a fourth digit: their count, or 0.
size_t small_number(std::string_view text);

// A small number, an optional space and an exact unit key.
struct Measure {
    unsigned value;
    std::string_view words;  // of the unit
    double cost;             // of the reading before the dispatcher's base
};
std::optional<Measure> measure(std::string_view text);

}  // namespace talvex_textnorm::lang::nl::quick
