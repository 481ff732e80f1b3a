#pragma once

// The Marathi numeric tagger: cardinals (plain, grouped, signed, ranges), decimals (with a
// point, a scale word or both), ordinals ("5वा", "१ली") and fractions, and the indexes
// the span generator finds the possible ends of a numeral with.

#include "../../lattice.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::mr::numeric {

using Sink = std::function<void(std::string words, int64_t weight)>;

// Whether `c` may stand inside a numeric span.
bool structural_char(char32_t c);
// Every cardinal reading of the whole of `text` (comma grouping accepted); with
// `leading_zero`, also the digit by digit reading of a text that begins with a zero.
void for_each_cardinal(std::string_view text, bool leading_zero, const Sink & sink);

void classify(std::string_view text, size_t end, std::vector<lattice::Candidate> & out);
void classify_cardinal(std::string_view text, size_t end, std::vector<lattice::Candidate> & out);
void classify_decimal(std::string_view text, size_t end, std::vector<lattice::Candidate> & out);
void classify_fraction(std::string_view text, size_t end, std::vector<lattice::Candidate> & out);
void classify_ordinal(std::string_view text, size_t end, std::vector<lattice::Candidate> & out);

// Whether `text` ends with a fraction text, an ordinal ending, a digit ordinal or a scale
// word.
bool lexical_ending(std::string_view text);
// How far a numeral of `rest` may reach, in bytes, when its structural run ends at byte
// `run_end`: the longer of a suffix or scale word there and a whole ordinal or fraction
// key at the start; none when neither matches.
std::optional<size_t> last_lexical_end(std::string_view rest, size_t run_end);

}  // namespace talvex_textnorm::lang::mr::numeric
