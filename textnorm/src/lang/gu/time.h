#pragma once

// Gujarati clock times: the hour and minute tables and the time tagger.

#include "../../lattice.h"
#include "mod.h"

#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::gu::time {

std::string_view hours_text();
std::string_view minutes_text();

// The hours and the minutes tables by key (seconds read like minutes).
const RowIndex & hour_index();
const RowIndex & minute_index();

// The time candidates of a span.
void classify(std::string_view text, size_t end, std::vector<lattice::Candidate> & out);

}  // namespace talvex_textnorm::lang::gu::time
