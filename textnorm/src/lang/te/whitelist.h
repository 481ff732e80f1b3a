#pragma once

// Telugu abbreviations and signs read as their full words ("డా." as "డాక్టర్", "&" as
// "మరియు"), and dotted initialisms of Latin capitals ("U.S.A.") read as the letters.

#include "../../lattice.h"

#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::te::whitelist {

constexpr int32_t WHITELIST_ID = 0;

// The expansion of an abbreviation, or nothing.
const std::string * expansion(std::string_view key);
// The byte length of the longest abbreviation that `rest` begins with, 0 for none.
size_t longest_key_at(std::string_view rest);

void classify(std::string_view text, size_t end, std::vector<lattice::Candidate> & out);

}  // namespace talvex_textnorm::lang::te::whitelist
