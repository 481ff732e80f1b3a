#pragma once

// The Bengali electronic tagger: chemical formulas, e-mail and web addresses, paths, IPv4
// addresses, domain and file names, all read out character by character.

#include "../../lattice.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::bn::electronic {

void classify(std::string_view text, size_t end, std::vector<lattice::Candidate> & out);
// Whether the whole text is a chemical formula (at least one element symbol; digits only
// after an element).
bool chemical_sequence(std::string_view text, bool started);
// The spoken form of an address part; with `spell_letters` every letter is named.
std::optional<std::string> verbalize_content(std::string_view text, bool spell_letters);
// The words of a protocol key.
std::optional<std::string> protocol_words(std::string_view protocol);

}  // namespace talvex_textnorm::lang::bn::electronic
