#pragma once

// Ordinals written with digits and a hyphenated case ending ("21-й", "3-го", "90-х") and
// English-style decades ("1990s", "'90s").

#include "../../lattice.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::ru::ordinal {

std::optional<std::string> render_intl_decade(std::string_view text);
std::optional<std::string> render_ordinal_suffix(std::string_view text);

// The bytes of a preposition and its blank before which "-й" is a feminine oblique ending
// ("с 3-й платформы" с третьей), 0 when `text` begins with none.
size_t preposition_lead(std::string_view text);

void span(std::string_view text, size_t end, std::vector<lattice::Candidate> & out);
void materialize(std::string_view text, lattice::Candidate & candidate);

}  // namespace talvex_textnorm::lang::ru::ordinal
