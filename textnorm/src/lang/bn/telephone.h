#pragma once

// The Bengali telephone tagger: numbers with a country code, groups and an extension.

#include "../../lattice.h"

#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::bn::telephone {

void classify_hinted(std::string_view text, size_t end, std::vector<lattice::Candidate> & out);

}  // namespace talvex_textnorm::lang::bn::telephone
