#pragma once

// Slovak readings of forms that are spelled out: web and e-mail addresses, domains, IPv4
// addresses, versions and telephone numbers.

#include "mod.h"

#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::sk::electronic {

// Every reading of the span, in order (empty texts while readings are only enumerated).
std::vector<std::string> electronic(std::string_view text);
Text telephone(std::string_view text);
// Whether the text has the shape of a domain name.
bool host(std::string_view text);
// Letters as written, digits as words, the characters of `allowed` by their names.
Text read(std::string_view text, std::string_view allowed);
// At least `minimum_parts` digit groups joined by "."; each read digit by digit.
Text version(std::string_view text, size_t minimum_parts);

}  // namespace talvex_textnorm::lang::sk::electronic
