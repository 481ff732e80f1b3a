#pragma once

// Common fractions with a slash ("3/4", "1 1/2") or a vulgar-fraction character ("½",
// "2½"), spoken with a feminine numerator and an ordinal denominator.

#include "../../lattice.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::ru::fraction {

bool is_vulgar(char32_t c);

void span(std::string_view text, size_t end, std::vector<lattice::Candidate> & out);
void materialize(std::string_view text, lattice::Candidate & candidate);
// The same in the genitive: "двух третьих".
void materialize_genitive(std::string_view text, lattice::Candidate & candidate);
// A whole number and a half as said before a noun of that gender: «1 1/2 часа» полтора
// часа, «1 ½ минуты» полторы минуты, «2 1/2 литра» два с половиной литра; none for
// other fractions.
std::optional<std::string> and_a_half(std::string_view text, bool feminine);

}  // namespace talvex_textnorm::lang::ru::fraction
