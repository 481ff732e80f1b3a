#pragma once

// Gujarati clock times: the hour and minute tables and the time tagger.

#include "../../lattice.h"
#include "mod.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace talvex_textnorm::lang::gu::time {

std::string_view hours_text();
std::string_view minutes_text();

// The hours and the minutes tables by key (seconds read like minutes).
const RowIndex & hour_index();
const RowIndex & minute_index();

// "10.30 વાગ્યે", "9:30 વાગ્યે": a clock time with its minutes before the word for o'clock,
// said once as "at so many minutes past" (દસ વાગીને ત્રીસ મિનિટે), and a whole hour before
// another form of the word (2:00 વાગ્યાથી બે વાગ્યાથી); its end past the word and its tag.
std::optional<std::pair<size_t, std::string>> before_clock_word(std::u32string_view chars, size_t start);
// "સવારે 10.30": after a word for a part of the day a point parts the hours and minutes;
// the end of the time and its tag.
std::optional<std::pair<size_t, std::string>> after_day_part(std::u32string_view chars, size_t start);

// The time candidates of a span.
void classify(std::string_view text, size_t end, std::vector<lattice::Candidate> & out);

}  // namespace talvex_textnorm::lang::gu::time
