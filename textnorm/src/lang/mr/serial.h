#pragma once

// The letter tables of the Marathi serial codes: which Devanagari characters count as
// Marathi letters, and the spoken names of the Latin letters.

#include <optional>
#include <string_view>

namespace talvex_textnorm::lang::mr::serial {

// Whether `c` is a Devanagari letter, vowel sign or sign that stands in Marathi words
// (the nukta and the Devanagari digits are not).
bool marathi_letter(char32_t c);
// The spoken name of an ASCII letter of either case.
std::optional<std::string_view> letter(char32_t c);

}  // namespace talvex_textnorm::lang::mr::serial
