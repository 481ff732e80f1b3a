#pragma once

// Turkish measures: a number (or a range of two) and a unit symbol.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::tr::measure {

std::vector<std::string> readings(std::string_view text);
size_t count(std::string_view text);
// The readings of a number part: its decimal readings, then its cardinal words or its
// e-notation.
std::vector<std::string> numbers(std::string_view text);
// The name token of reading 0, or nothing.
std::optional<std::string> simple_tag(std::string_view text);
// The quantity words that may follow a number before the unit.
bool is_quantity(std::string_view word);

}  // namespace talvex_textnorm::lang::tr::measure
