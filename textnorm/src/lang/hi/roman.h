#pragma once

// Hindi Roman numerals in context: next to a Devanagari phrase («अध्याय XIV»), with a Hindi
// ordinal ending («XIVवां») or as the irregular first ordinals ("IIरा"). A bare numeral
// gets no reading.

#include "../../lattice.h"

#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::hi::roman {

// Words of Devanagari letters and signs separated by single spaces or hyphens.
bool phrase(std::string_view text);

void classify(std::string_view span, size_t end, std::vector<lattice::Candidate> & out);

}  // namespace talvex_textnorm::lang::hi::roman
