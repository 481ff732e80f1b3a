#pragma once

// The Bengali time tagger: clock times of hours, minutes and seconds, ranges of two clock
// times, times with an AM or PM mark (spoken as the part of the day), and a time zone.

#include "../../lattice.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::bn::time {

struct Parts {
    std::string_view                hours;
    std::optional<std::string_view> minutes;
    std::optional<std::string_view> seconds;
};

struct HourMinute {
    std::string_view                hour;
    std::optional<std::string_view> minute;
};

struct Plain {
    std::string_view                hour;
    std::optional<std::string_view> minute;
    std::optional<std::string_view> second;
    int64_t                         extra = 0;
};

void classify(std::string_view text, size_t end, std::vector<lattice::Candidate> & out);
// Whether `text` ends in the mark of a half of the day ("7 pm").
bool half_day_marked(std::string_view text);
// The text split at its colons: hours only, hours and minutes, or all three.
std::optional<Parts> time_parts(std::string_view text);
std::optional<HourMinute> parse_plain_hm(std::string_view text);
std::optional<Plain> plain_time(std::string_view text);
// The tag text of a plain reading; `zone` is empty or a blank and the zone field.
std::string render_plain(const Plain & reading, std::string_view zone);

}  // namespace talvex_textnorm::lang::bn::time
