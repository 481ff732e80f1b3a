#pragma once

// E-mail and web addresses, and serial codes and powers, as the scanner finds them.

#include <optional>
#include <string>
#include <string_view>

namespace talvex_textnorm::lang::tl::taggers {

// The `electronic` tag of an e-mail or web address, or nothing.
std::optional<std::string> electronic_tag(std::string_view text, bool has_at_or_dot);
// The penalty of a power ("x^2", "x²") or a serial code ("A1-B2"), or nothing.
std::optional<int> code_penalty(std::string_view text, bool has_digit);
// The words of a power or serial code, or nothing.
std::optional<std::string> code_words(std::string_view text);

}  // namespace talvex_textnorm::lang::tl::taggers
