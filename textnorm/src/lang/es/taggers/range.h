#pragma once

// The dash of a Spanish number range, read as a word between the two numbers: "10-20 km"
// diez a veinte kilómetros, "entre 10-20" entre diez y veinte.

#include "../../../lattice.h"

#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::es::taggers::range {

// Whether the colon at `pos` parts the scale of a map or a dilution ("1:25.000", "1:1000").
bool scale_colon(std::u32string_view chars, size_t pos);

// A reading of the dash at `pos` when it joins two numbers of a range.
void candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out);

}  // namespace talvex_textnorm::lang::es::taggers::range
