#pragma once

// Compound forms read as one unit and spoken whole: a range of clock times
// ("10:30-11:45"), a range of short numbers joined by an en dash and a number right after
// "©" or "§", a clock time before the word for hours or a postposition ("10.30 గంటలకు",
// "6:00 నుండి") and a tyre size ("205/55 R16").

#include "../../lattice.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace talvex_textnorm::lang::te::composite {

constexpr int32_t COMPOSITE_ID = 14;

// Spoken words and the cost they add to the candidate.
using Reading = std::pair<std::string, int64_t>;

// A digit clock time (H:MM or H:MM:SS) as the time tagger and verbalizer read it.
std::optional<Reading> spoken_clock(std::string_view text);
// One to six digits.
std::optional<Reading> short_number(std::string_view text);

void classify(std::string_view text, size_t end, std::vector<lattice::Candidate> & out);
// Whether `tail` may still grow into the word for hours or a postposition (నుండి, వరకు) that a
// clock time stands before.
bool hours_word_prefix(std::string_view tail);
// Whether `tail` is still a prefix of a dative or a postposition glued to a time ("10:30కి",
// "10:30వరకు").
bool glued_prefix(std::string_view tail);
// Whether `word` is a postposition that takes a clock time's oblique form (నుండి, వరకు).
bool is_postposition(std::string_view word);

}  // namespace talvex_textnorm::lang::te::composite
