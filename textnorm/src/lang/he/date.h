#pragma once

// Hebrew dates: numeric, with Hebrew or English month names, year ranges, eras, decades
// and ISO dates. The readings are ready tag text.

#include "reading.h"

#include <optional>
#include <string>
#include <vector>

namespace talvex_textnorm::lang::he::date {

Readings readings(std::string_view text);
// The words of a day of the month (1 to 31), or nothing.
std::optional<std::string> day(std::string_view text);
// The spoken form of a month, given its number or one of its written names.
std::optional<std::string_view> month(std::string_view text);
// The month names and era suffixes that begin with the first code point of `text`.
const std::vector<std::string_view> * matching_words(std::string_view text);

}  // namespace talvex_textnorm::lang::he::date
