#include "roman.h"

namespace talvex_textnorm::lang::bn::roman {

void classify(std::string_view, size_t, std::vector<lattice::Candidate> &) {}

std::optional<std::string> spoken(std::string_view) {
    return std::nullopt;
}

}  // namespace talvex_textnorm::lang::bn::roman
