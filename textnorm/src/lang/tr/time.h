#pragma once

// Turkish clock times: H:MM and H:MM:SS, with a zone or half-day word, after "saat", and
// ranges.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::tr::time {

// H.MM with a case suffix ("20.30'da"), read as a clock time without "saat".
bool dotted_suffixed(std::string_view text);
// HH.MM alone ("14.30", "09.00") that no date reads, since a decimal takes a comma.
bool is_dotted_clock(std::string_view text);
// Two clock times written H.MM joined by a dash ("10.00-17.00").
bool dotted_range(std::string_view text);
bool valid_hour(std::string_view text);
std::optional<std::string> hour(std::string_view text);
std::optional<std::string> minute(std::string_view text);
bool valid_base(std::string_view text);
std::optional<std::string> base(std::string_view text);
size_t zone_count(std::string_view text);
// Appends the hour in name-token form (words joined by U+00A0).
bool append_hour(std::string & buffer, std::string_view text);

std::vector<std::string> readings(std::string_view text);
size_t count(std::string_view text);
// The name token of reading 0, or nothing.
std::optional<std::string> simple_tag(std::string_view text);

}  // namespace talvex_textnorm::lang::tr::time
