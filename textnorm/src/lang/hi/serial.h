#pragma once

// Hindi serial codes: letters, digits and the separators "-" and "/" read piece by piece
// («AB-12», «5G»), and letter or number powers written with "^".

#include "../../lattice.h"
#include "numbers.h"

#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::hi::serial {

// A Latin letter or a one-character Devanagari letter or sign.
bool is_alpha(char32_t c);
// The readings of a code of at least two pieces.
numbers::Readings core(std::string_view text);

void classify(std::string_view span, size_t end, std::vector<lattice::Candidate> & out);

}  // namespace talvex_textnorm::lang::hi::serial
