#pragma once

// Hindi clock times: hours and minutes (and seconds), and the quarter words सवा, साढ़े and
// पौने and the half-hours डेढ़ and ढाई.

#include "../../lattice.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace talvex_textnorm::lang::hi::time {

// The word of an hour of one digit (1 to 9) or of a same-script pair of 10 to 99, with
// its weight adjustment.
std::optional<std::pair<std::string_view, int64_t>> small_hour_word(std::string_view hour);

void tag_clock_time(std::string_view span, size_t end, std::vector<lattice::Candidate> & out);

}  // namespace talvex_textnorm::lang::hi::time
