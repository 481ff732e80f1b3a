#pragma once

// The Bengali Roman numeral tagger: numerals after a key word or a name, and their words.

#include "../../lattice.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::bn::roman {

void classify(std::string_view text, size_t end, std::vector<lattice::Candidate> & out);
// The cardinal words of a Roman numeral.
std::optional<std::string> spoken(std::string_view numeral);

}  // namespace talvex_textnorm::lang::bn::roman
