#pragma once

// The Marathi whitelist tagger: listed abbreviations, the signs ©, ® and ™, numbering marks
// before a number ("No. 5", "§ 3") and dotted capital initials, each read as a `name` token.

#include "../../lattice.h"
#include "../gu/address.h"

#include <optional>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::mr::whitelist {

void classify(std::string_view text, size_t end, std::vector<lattice::Candidate> & out);

// The listed abbreviations, by first character.
const gu::address::KeywordIndex & keys();

// The one reading listed for the abbreviation `text`, if it has one ("क्र." क्रमांक).
std::optional<std::string_view> expansion(std::string_view text);

// A `name` candidate holding `words` (blanks as U+00A0), identifier 0.
void named(std::vector<lattice::Candidate> & out, size_t end, std::string_view words);

}  // namespace talvex_textnorm::lang::mr::whitelist
