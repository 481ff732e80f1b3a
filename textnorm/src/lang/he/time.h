#pragma once

// Hebrew clock times: H:MM, HH:MM:SS, a time with a zone code, and ranges of two times.
// The scan asks for weights alone and the chosen reading's words are rebuilt from its
// number; every route enumerates the readings in one order.

#include "reading.h"

#include <optional>
#include <string>

namespace talvex_textnorm::lang::he::time {

// How many readings a single H:MM time has: 0 (no time), 1, or 2 for a full hour.
size_t hm_count(std::string_view text);
std::optional<std::string> hm_at(std::string_view text, size_t i);
// The words of a two-digit minute or second field.
std::optional<std::string> minute(std::string_view text);

struct CoreShape {
    size_t  count = 0;
    int64_t weight = 0;
};
CoreShape core_shape(std::string_view text);
std::optional<std::string> core_at(std::string_view text, size_t i);

Readings readings(std::string_view text);
void weights(std::string_view text, const WeightSink & report);
// The words of reading number `i` in the order of readings(text).
std::optional<std::string> words_at(std::string_view text, size_t i);

}  // namespace talvex_textnorm::lang::he::time
