#pragma once

// Gujarati Roman numerals: the cardinal and ordinal tables, the characters a numeral span
// may hold, and the Roman-numeral tagger.

#include "../../lattice.h"

#include <optional>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::gu::roman {

std::string_view cardinals_text();
std::string_view ordinals_text();

// Whether a Roman-numeral span may hold `c`.
bool possible_char(char32_t c);
// The Gujarati cardinal word of one of the listed numerals.
std::optional<std::string_view> spoken(std::string_view numeral);

// The Roman-numeral candidates of a span.
void classify(std::string_view text, size_t end, std::vector<lattice::Candidate> & out);

}  // namespace talvex_textnorm::lang::gu::roman
