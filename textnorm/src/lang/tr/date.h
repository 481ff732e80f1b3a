#pragma once

// Turkish dates: day and written month, eras, numeric and ISO dates, day and month,
// decades and year ranges.

#include "mod.h"
#include "sink.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::tr::date {

constexpr int64_t WEIGHT = 1040000;
constexpr int64_t ISO_WEIGHT = WEIGHT - 100000;

void visit(std::string_view text, Sink & sink);
std::vector<Reading> readings(std::string_view text);

std::optional<std::string> day(std::string_view text);
std::optional<std::string_view> month(std::string_view text);
std::optional<std::string_view> written_month(std::string_view text);
bool era(std::string_view text);

// The words a date span may hold after a number (month names, abbreviations, eras).
bool is_scan_word(std::string_view word);
bool is_scan_word_start(std::string_view word);

}  // namespace talvex_textnorm::lang::tr::date
