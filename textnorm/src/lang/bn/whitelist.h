#pragma once

// The Bengali whitelist tagger: abbreviations and symbols with fixed readings.

#include "../../lattice.h"

#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::bn::whitelist {

void classify(std::string_view text, size_t end, std::vector<lattice::Candidate> & out);

}  // namespace talvex_textnorm::lang::bn::whitelist
