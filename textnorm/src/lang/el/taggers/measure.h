#pragma once

// A number followed by a unit symbol, a percent or a per-mille sign, with the number
// agreeing in gender with the unit's noun; and the range splitter money shares.

#include "../number.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace talvex_textnorm::lang::el::taggers::measure {

enum class Gender { NEUTER, MASCULINE, FEMININE };

struct Unit {
    std::string symbol;
    std::string singular;
    std::string plural;
    Gender gender;
};

// Every unit symbol of the unit table, rows in order, symbols of a row in order.
const std::vector<Unit> & units();

number::Words measure(std::string_view text);
// `accusative`: a preposition or article before the amount governs the accusative
// ("στους 180 °C"), which masculine units take (βαθμούς, έναν βαθμό).
number::Words measure_cased(std::string_view text, bool accusative);
number::Words measure_base(std::string_view text, bool allow_range, bool accusative = false);
number::Words plain_number(std::string_view text);
std::optional<std::pair<std::string_view, std::string_view>> split_range(std::string_view text);

}  // namespace talvex_textnorm::lang::el::taggers::measure
