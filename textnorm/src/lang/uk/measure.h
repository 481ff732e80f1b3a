#pragma once

// Ukrainian units of measure by their abbreviations and symbols, each with its noun in
// the three count forms and its gender.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::uk::measure {

struct Unit {
    std::vector<std::string> keys;
    std::string              one, few, many;  // by count form
    std::string              fraction;        // after a decimal number
    bool                     feminine = false;
};

// The units in their fixed order.
const std::vector<Unit> & units();
// False when no key can stand at the end of `text`.
bool may_end_with_key(std::string_view text);
// The record whose keys hold `word` exactly.
const Unit * find_unit(std::string_view word);
// The number of plain digits in the unit's gender and the noun in its count form.
std::optional<std::string> quantity(std::string_view digits, const Unit & unit);

}  // namespace talvex_textnorm::lang::uk::measure
