#pragma once

// Bulgarian readings of domain names and technical identifiers: letters as written, digits
// one by one, separators named.

#include <optional>
#include <string>
#include <string_view>

namespace talvex_textnorm::lang::bg::electronic {

// letters "." one of the known top-level domains.
std::optional<std::string> domain(std::string_view text);
// Runs of letters and digits with "-", ".", "/", ":" and "_" between them; `spaced` puts a
// blank where letters and digits meet.
std::optional<std::string> render(std::string_view text, bool spaced);

}  // namespace talvex_textnorm::lang::bg::electronic
