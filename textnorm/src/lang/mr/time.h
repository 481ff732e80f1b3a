#pragma once

// The Marathi time tagger: clock times with colons, with an optional day-period marker
// and time zone, and ranges of two of them.

#include "../../lattice.h"

#include <optional>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::mr::time {

// `range_end` tells a time after ते, the end of a range, which says no "at".
void classify(std::string_view text, size_t end, bool range_end, std::vector<lattice::Candidate> & out);
// Whether `text` ends in the mark of a half of the day ("7 pm").
bool half_day_marked(std::string_view text);

// The words of an hour ("0" to "24", "00" to "09", both scripts) and of a two-digit minute.
std::optional<std::string_view> hour_words(std::string_view key);
std::optional<std::string_view> minute_words(std::string_view key);

}  // namespace talvex_textnorm::lang::mr::time
