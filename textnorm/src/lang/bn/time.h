#pragma once

// The Bengali time tagger: clock times with minutes, seconds, a half-day mark and a zone.

#include "../../lattice.h"

#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::bn::time {

void classify(std::string_view text, size_t end, std::vector<lattice::Candidate> & out);

}  // namespace talvex_textnorm::lang::bn::time
