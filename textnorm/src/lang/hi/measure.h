#pragma once

// Hindi measures: a number before a unit symbol or word, with a sign or approximation mark,
// ranges, decimals, the per-year form, dimensions and the quarter words डेढ़, ढाई, सवा,
// साढ़े and पौने.

#include "../../lattice.h"
#include "trie.h"

#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::hi::measure {

// Every unit key and quarter word, for the driver's test whether a span may still grow
// into a measure.
const trie::Trie & unit_prefixes();
// Whether some unit key ends `text`.
bool ends_with_unit(std::string_view text);
bool is_measure_char(char32_t c);

void classify(std::string_view span, size_t end, std::vector<lattice::Candidate> & out);

}  // namespace talvex_textnorm::lang::hi::measure
