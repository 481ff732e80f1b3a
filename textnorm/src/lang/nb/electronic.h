#pragma once

// Norwegian readings of web and e-mail addresses, domain names, dotted numbers, "iOS" and
// "v" versions, powers and letter-and-digit codes: letters as written, the rest as words.

#include "number.h"

#include <optional>
#include <string>
#include <string_view>

namespace talvex_textnorm::lang::nb::electronic {

// Letters as written, digits and the symbols of `allowed` as words; nothing for any
// other character.
std::optional<std::string> render(std::string_view text, std::string_view allowed);
Readings parse(std::string_view text);

}  // namespace talvex_textnorm::lang::nb::electronic
