#pragma once

// The Marathi serial tagger: codes of letters, digits and symbols ("AB-12", "AB12"),
// versions ("V2.0") and powers ("x²", "10^-3"), read as `name` tokens; and its letter
// tables: which Devanagari characters count as Marathi letters, and the names of the
// Latin letters.

#include "../../lattice.h"

#include <optional>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::mr::serial {

void classify(std::string_view text, size_t end, std::vector<lattice::Candidate> & out);

// Whether `c` is a Devanagari letter, vowel sign or sign that stands in Marathi words
// (the nukta and the Devanagari digits are not).
bool marathi_letter(char32_t c);
// The spoken name of an ASCII letter of either case.
std::optional<std::string_view> letter(char32_t c);

}  // namespace talvex_textnorm::lang::mr::serial
