#pragma once

// The Bengali electronic tagger: web addresses, e-mail addresses and their spoken parts.

#include "../../lattice.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::bn::electronic {

void classify(std::string_view text, size_t end, std::vector<lattice::Candidate> & out);
// The spoken form of an address part; with `fragment` a part after "#".
std::optional<std::string> verbalize_content(std::string_view value, bool fragment);
// The words of a protocol key.
std::optional<std::string> protocol_words(std::string_view protocol);

}  // namespace talvex_textnorm::lang::bn::electronic
