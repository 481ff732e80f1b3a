#pragma once

// Day and month fields of Romanian dates.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace talvex_textnorm::lang::ro::date {

// One or two ASCII digits with a value from 1 to `max` ("05" is 5).
std::optional<uint8_t> small(std::string_view text, uint8_t max);
// A day of the month spoken: "întâi" for 1, the number otherwise.
std::optional<std::string> day(std::string_view text);

}  // namespace talvex_textnorm::lang::ro::date
