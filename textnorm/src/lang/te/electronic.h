#pragma once

// Web addresses, e-mail addresses, file paths, IPv4 addresses, domain and file names and
// chemical formulas with subscript digits, kept as written in the tag and spoken piece by
// piece.

#include "../../lattice.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::te::electronic {

constexpr int32_t ELECTRONIC_ID = 10;

// Whether `c` is a symbol that may stand in an address of `cls` ("email", "url", "unix",
// "windows" or "chem").
bool symbol(char32_t c, std::string_view cls);

void classify(std::string_view text, size_t end, std::vector<lattice::Candidate> & out);

}  // namespace talvex_textnorm::lang::te::electronic
