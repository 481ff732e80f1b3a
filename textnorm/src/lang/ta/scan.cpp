#include "mod.h"

namespace talvex_textnorm::lang::ta {

void Union::candidates(std::u32string_view, size_t, std::vector<lattice::Candidate> &) const {}

void Union::materialize(std::u32string_view, size_t, lattice::Candidate &) const {}

}  // namespace talvex_textnorm::lang::ta
