#pragma once

// Norwegian telephone numbers («22 33 44 55», «+47 22 33 44 55», «+47-22-33-4455»,
// «(22) 33-4455»): digit groups read as numbers, commas for the pauses.

#include "number.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::nb::telephone {

std::optional<std::string> group(std::string_view text);
// A group that may carry leading zeros.
std::optional<std::string> group_three(std::string_view text);
// «+47» as "pluss førtisju".
std::optional<std::string> country(std::string_view text);
// Four groups joined by blanks; nothing for any other count.
std::optional<std::string> norwegian(const std::vector<std::string_view> & groups, size_t count);
Readings parse(std::string_view text);

}  // namespace talvex_textnorm::lang::nb::telephone
