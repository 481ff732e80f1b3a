#pragma once

// Romanian electronic addresses: IP addresses, domains, e-mail and web addresses, their
// pieces spelled one symbol per word.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::ro::electronic {

// ASCII letters (in lower case) and digit words, one per character: "Ab3" is "a b trei".
std::optional<std::string> chars(std::string_view text);

// The readings of a text holding "@", "." or "/", in the order IP address, domain,
// e-mail, web address.
std::vector<std::string> readings(std::string_view text);

}  // namespace talvex_textnorm::lang::ro::electronic
