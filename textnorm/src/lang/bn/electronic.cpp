#include "electronic.h"

namespace talvex_textnorm::lang::bn::electronic {

void classify(std::string_view, size_t, std::vector<lattice::Candidate> &) {}

std::optional<std::string> verbalize_content(std::string_view, bool) {
    return std::nullopt;
}

std::optional<std::string> protocol_words(std::string_view) {
    return std::nullopt;
}

}  // namespace talvex_textnorm::lang::bn::electronic
