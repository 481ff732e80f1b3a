#include "time.h"

namespace talvex_textnorm::lang::bn::time {

void classify(std::string_view, size_t, std::vector<lattice::Candidate> &) {}

}  // namespace talvex_textnorm::lang::bn::time
