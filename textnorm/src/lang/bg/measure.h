#pragma once

// Bulgarian measures: a number with a unit of the embedded table, and percentages, the
// count agreeing with the unit's gender.

#include "graph_utils.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace talvex_textnorm::lang::bg::measure {

struct Unit {
    std::string written;
    std::string singular;
    std::string plural;
    bool        feminine = false;
};

// The last character of a unit as written to its rows, in table order.
const std::unordered_map<char32_t, std::vector<Unit>> & units();
// The rows under the last character of `text` (none: an empty list).
const std::vector<Unit> & units_ending(std::string_view text);

std::vector<std::string> base(std::string_view text);
std::vector<std::string> percent(std::string_view text);
// Digits, blanks, ",", "-", ".", U+00A0, U+2013, U+2014, U+2026, U+2212 and the signs before a number only.
bool numeric_body(std::string_view text);

// An angle or a coordinate: degrees, minutes, optional seconds and the side of the world
// ("30°15′", "42°41′N", "48°51′24″N"), perhaps signed ("−16°43′").
std::optional<std::string> coordinate(std::string_view text);

// The last character of `text`, 0 for the empty text.
char32_t last_char(std::string_view text);
// `text` ends with `suffix`; `before` gets the text before it without one blank.
bool before_suffix(std::string_view text, std::string_view suffix, std::string_view & before);

}  // namespace talvex_textnorm::lang::bg::measure
