#pragma once

// Quantities with measure units ("5 км", "-3 °C", "60 км/ч", "около 5 км", "5-10 кг")
// and number-word compounds written with digits ("10-летие", "Ту-154").

#include "../../lattice.h"

#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::ru::measure {

void span(std::string_view text, size_t end, std::vector<lattice::Candidate> & out);
void materialize(std::string_view text, lattice::Candidate & candidate);

}  // namespace talvex_textnorm::lang::ru::measure
