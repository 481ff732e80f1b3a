#pragma once

// The Gujarati numeric tagger: cardinals (plain or grouped), signs, ranges, decimals and
// scale words, ordinals and fractions; its tables and the tests with which the dispatcher
// decides how far a number may run.

#include "../../lattice.h"
#include "address.h"
#include "mod.h"
#include "numbers.h"

#include <optional>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::gu::numeric {

// The table texts.
std::string_view exception_text();
std::string_view common_text();
std::string_view paune_text();
std::string_view ordinal_suffix_text();
std::string_view scale_text();
const std::vector<Row> & scale_rows();

// The exact-key tables by key.
const RowIndex & exception_index();
const RowIndex & common_index();
const RowIndex & paune_index();

// Whether `c` may stand inside a number as the dispatcher scans it.
bool structural_char(char32_t c);

// Whether `text` ends with an ordinal suffix, a scale word, an exceptional ordinal or a
// common fraction.
bool lexical_ending(std::string_view text);
// How far (in bytes) a number that met a word at byte `pos` may still run.
std::optional<size_t> last_lexical_end(std::string_view text, size_t pos);

// The readings of a whole number written with digits, plain or in comma groups.
std::vector<numbers::Reading> cardinal(std::string_view text);

// The number candidates of a span.
void classify(std::string_view text, size_t end, std::vector<lattice::Candidate> & out);

}  // namespace talvex_textnorm::lang::gu::numeric
