#include "telephone.h"

namespace talvex_textnorm::lang::bn::telephone {

void classify_hinted(std::string_view, size_t, std::vector<lattice::Candidate> &) {}

}  // namespace talvex_textnorm::lang::bn::telephone
