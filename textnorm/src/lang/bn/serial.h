#pragma once

// The Bengali serial tagger: codes of letters and digits joined by marks, read part by part.

#include "../../lattice.h"

#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::bn::serial {

void classify(std::string_view text, size_t end, std::vector<lattice::Candidate> & out);

}  // namespace talvex_textnorm::lang::bn::serial
