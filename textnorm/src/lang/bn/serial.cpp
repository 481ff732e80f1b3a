#include "serial.h"

namespace talvex_textnorm::lang::bn::serial {

void classify(std::string_view, size_t, std::vector<lattice::Candidate> &) {}

}  // namespace talvex_textnorm::lang::bn::serial
