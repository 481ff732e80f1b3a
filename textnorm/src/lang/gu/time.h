#pragma once

// Gujarati clock times: the hour and minute tables and the time tagger.

#include "../../lattice.h"

#include <optional>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::gu::time {

std::string_view hours_text();
std::string_view minutes_text();

// The word of `key` in the hours table, in the minutes table, or else as seconds.
std::optional<std::string_view> lookup(std::string_view table, std::string_view key);

// The time candidates of a span.
void classify(std::string_view text, size_t end, std::vector<lattice::Candidate> & out);

}  // namespace talvex_textnorm::lang::gu::time
