#pragma once

// The Bengali whitelist tagger: abbreviations and signs with fixed readings, acronyms of
// capital letters, and numbers after §, © or a number sign.

#include "../../lattice.h"
#include "date.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace talvex_textnorm::lang::bn::whitelist {

struct Tables {
    date::Map abbreviations;
    std::unordered_map<char32_t, std::vector<std::string>> abbreviations_by_first;
};

const Tables & tables();

void classify(std::string_view text, size_t end, std::vector<lattice::Candidate> & out);

}  // namespace talvex_textnorm::lang::bn::whitelist
