#pragma once

// Machine text in Hindi sentences: e-mail and web addresses, paths, IPv4 addresses, hosts
// with a known ending, file names with a known extension and chemical formulas.

#include "../../lattice.h"

#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::hi::electronic {

// Whether the one-character `symbol` may stand in text of the kind `context` ("email",
// "url", "unix", "windows" or "chem").
bool symbol(char32_t c, std::string_view context);

void classify(std::string_view span, size_t end, std::vector<lattice::Candidate> & out);

}  // namespace talvex_textnorm::lang::hi::electronic
