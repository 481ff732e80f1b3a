#pragma once

// Roman numerals from I to XCIX where the text shows what they count: beside a context
// word ("అధ్యాయం IV") or with the ordinal ending "వ" ("XXIవ శతాబ్దం").

#include "../../lattice.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::te::roman {

constexpr int32_t ROMAN_ID = 12;

extern const std::vector<std::string_view> CONTEXT_WORDS;

// The cardinal and the ordinal word of a numeral, or nothing.
std::optional<std::string_view> spoken(std::string_view numeral);
std::optional<std::string_view> ordinal(std::string_view numeral);

void classify(std::string_view text, size_t end, std::vector<lattice::Candidate> & out);

// A numeral at chars[start] after a Telugu word that is no context word is a regnal number,
// said as the ordinal: "ఎలిజబెత్ II" is ఎలిజబెత్ రెండవ.
void classify_regnal(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out);

}  // namespace talvex_textnorm::lang::te::roman
