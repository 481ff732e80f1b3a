#pragma once

// Romanian quantities with a unit after the number, and percentages.

#include "graph_utils.h"
#include "money.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::ro::measure {

// A number with digits after its decimal separator ("doi virgulă cinci", "unu virgulă optzeci și cinci").
// The digits after it agree with `fraction_form` ("zece virgulă două secunde").
std::optional<std::string> decimal(std::string_view text, uint8_t form, uint8_t fraction_form = graph_utils::MASCULINE);
// The noun of unit `index`.
const Noun & unit(size_t index);

std::vector<std::string> measure(std::string_view text);
bool may_match(std::string_view text);
std::optional<Simple> simple(std::string_view text);
// The index of the unit written `form` in full ("mol/l", "kg"), or nothing.
std::optional<size_t> unit_written(std::string_view form);

}  // namespace talvex_textnorm::lang::ro::measure
