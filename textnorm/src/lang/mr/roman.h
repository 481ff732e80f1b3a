#pragma once

// The Marathi Roman-numeral tagger: numerals I to C beside a Marathi context phrase, and
// Marathi ordinals written with a Roman numeral and an ordinal ending ("Vवा", "XXIवा").

#include "../../lattice.h"

#include <optional>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::mr::roman {

void classify(std::string_view text, size_t end, std::vector<lattice::Candidate> & out);

// Whether `text` is a context phrase: pieces of Marathi letters between blanks and hyphens.
bool phrase(std::string_view text);
// The number word of a numeral "I" to "C", as written.
std::optional<std::string_view> spoken(std::string_view numeral);

}  // namespace talvex_textnorm::lang::mr::roman
