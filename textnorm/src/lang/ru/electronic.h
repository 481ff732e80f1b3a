#pragma once

// E-mail and web addresses read out: known server and domain words as words, everything
// else spelled (Latin letters by name, digits as numbers, marks by their symbol words).

#include "../../lattice.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::ru::electronic {

// Whether the address was accepted, and what its spelling costs.
struct Priced {
    bool    accepted = false;
    int64_t cost = 0;
};

Priced email(std::string_view text, std::string * out);
Priced url(std::string_view text, std::string * out);
Priced url_body(std::string_view text, std::string * out);

// The spoken word of a symbol character.
std::optional<std::string_view> symbol(char32_t c);

void span(std::string_view text, size_t end, std::vector<lattice::Candidate> & out);
void materialize(std::string_view text, lattice::Candidate & candidate);

}  // namespace talvex_textnorm::lang::ru::electronic
