#pragma once

// The Marathi telephone tagger: mobile numbers (with or without a country code and a short
// extension), landline numbers with an area code, bare international numbers, card numbers
// and PIN codes, with context words before or after them; every digit spoken one by one.

#include "../../lattice.h"
#include "../gu/address.h"

#include <optional>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::mr::telephone {

void classify(std::string_view text, size_t end, std::vector<lattice::Candidate> & out);

// Every context word of the four word lists, by first character.
const gu::address::KeywordIndex & keywords();
// The smallest byte end of a context word anywhere in `text`; none when there is none.
std::optional<size_t> first_keyword_end(std::string_view text);

}  // namespace talvex_textnorm::lang::mr::telephone
