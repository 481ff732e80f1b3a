#pragma once

// Finnish numbers that are not plain cardinals: decimals, numbers with a word for millions
// or billions, percentage ranges, abbreviated amounts of dollars and euros, dotted version
// numbers, the grouping penalty of a number inside a token, and the index of the words
// that may follow a number inside one span.

#include "number.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::fi {

// A whole part, a comma or full stop and a fraction part read digit by digit.
std::optional<Spoken> decimal_weighted(std::string_view text);
// The cardinal reading, then the decimal reading, each when present.
std::vector<Spoken> decimal_or_cardinal(std::string_view text);
// Large-number words, percentage ranges and amounts abbreviated with k or M.
std::vector<Spoken> decimal_extras(std::string_view text);
// A range of two numbers, one or both with a decimal comma, and no unit.
std::vector<Spoken> decimal_ranges(std::string_view text);
// A number with a scale word (3,4 mrd.) in the case the noun after it asks for, the scale word
// too: kolmeen pilkku neljään miljardiin before euroon; nothing for other agreements.
std::optional<std::string> scaled_number_in_case(std::string_view text, Agreement next);
// The grouping penalty of the first number in `text` (0 when it has none).
double embedded_number_weight(std::string_view text);
// Parts of 1 to 4 digits joined by full stops, at least `min_parts` of them.
std::optional<std::string> version_numbers(std::string_view text, size_t min_parts);
// Whether `text` can begin a word written after a number (a suffix word, a unit or a
// currency key, or a currency key with a per-unit suffix).
bool numeric_suffix_prefix(std::string_view text);

}  // namespace talvex_textnorm::lang::fi
