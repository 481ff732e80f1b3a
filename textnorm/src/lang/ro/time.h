#pragma once

// Romanian clock times: hours, H:MM with the minute phrases, midnight, ranges, day parts,
// seconds and time zones.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::ro::time {

// The day-part suffix that ends `text` (am group first), its words, or nothing.
struct DayPart {
    std::string_view suffix;
    std::vector<std::string_view> words;
};
std::optional<DayPart> day_part(std::string_view text);

// How many minute phrases `core` has for a two-digit minutes field (0 for none).
size_t minute_phrase_count(std::string_view minutes);

// An hour 0-23 of one or two digits, in the feminine ("două"), 1 and 21 with "unu".
std::optional<std::string> hour(std::string_view text);
// H:MM with every minute phrase; with `hour_alone`, a bare hour first for MM = 00.
std::vector<std::string> core(std::string_view text, bool hour_alone);
// H:MM as a duration: o oră și jumătate, două ore și cinci minute; nothing for no hours or minutes.
std::optional<std::string> duration(std::string_view text);
// How many readings `time` gives a token of H:MM and a day-part suffix.
std::optional<unsigned> period_readings(std::string_view text);
std::vector<std::string> time(std::string_view text);

}  // namespace talvex_textnorm::lang::ro::time
