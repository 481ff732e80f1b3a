#pragma once

// Clock times: approximate ("~7:15") or after a preposition ("до 18:00"), ranges
// ("с 10:00 - 12:30"), twelve-hour times with an English marker, the colloquial reading of
// one to eleven o'clock ("половина шестого") and the plain 24-hour clock; and a score.

#include "../../lattice.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::ru::time {

// The bytes of a preposition and its blank that open `text` ("до ", "после "), or 0: a
// clock time after it is read with it, in the case it governs.
size_t preposition_lead(std::string_view text);

std::string render_plain_hours(uint64_t hours, bool genitive);
std::string render_plain_minutes(uint64_t minutes, bool genitive);

// The candidate id of a score ("3:1") or a map scale ("1:25 000"), after the ids of the
// clock readings.
constexpr int32_t SCORE_ID = 49;

// A ratio at chars[start, end) beside the word that names it, no clock time: "разведение
// 1:10" один к десяти.
std::optional<std::string> named_ratio(std::u32string_view chars, size_t start, size_t end);

void span(std::string_view text, size_t end, std::vector<lattice::Candidate> & out);
void materialize(std::string_view text, lattice::Candidate & candidate);
// The plain 24-hour reading of `text` ("08:32" восемь часов тридцать две минуты); false when it
// has none.
bool materialize_clock(std::string_view text, lattice::Candidate & candidate);

}  // namespace talvex_textnorm::lang::ru::time
