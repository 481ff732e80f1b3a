#pragma once

// Telephone numbers in five fixed layouts, read group by group.

#include "../../lattice.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::ru::telephone {

std::optional<std::string> render_telephone(std::string_view text);
std::optional<std::string> spell_group(std::string_view group);

void span(std::string_view text, size_t end, std::vector<lattice::Candidate> & out);
void materialize(std::string_view text, lattice::Candidate & candidate);

}  // namespace talvex_textnorm::lang::ru::telephone
