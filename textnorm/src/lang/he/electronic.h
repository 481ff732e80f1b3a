#pragma once

// Hebrew readings of web addresses, e-mail addresses, bare domain names and IPv4
// addresses: letters by their Hebrew names, digits one by one, marks by words.

#include "reading.h"

#include <optional>
#include <string>

namespace talvex_textnorm::lang::he::electronic {

Readings readings(std::string_view text);
// The words of a bare domain name: one label and a known suffix.
std::optional<std::string> bare(std::string_view text);
// The words of one domain label.
std::optional<std::string> domain_name(std::string_view label);

}  // namespace talvex_textnorm::lang::he::electronic
