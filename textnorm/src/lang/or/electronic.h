#pragma once

// Technical tokens read aloud: domains, web and e-mail addresses, versions, dotted
// numbers, codes and power shorthands. A code's spelled letters are said by their names;
// Latin words stay as written.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::odia::electronic {

// A host of letters, one dot and a known top-level domain.
std::optional<std::string> domain(std::string_view text);
// One dot-separated piece of the local part of an e-mail address.
std::optional<std::string> email_part(std::string_view piece);
// The Odia names of the ASCII letters of `text` (L ଏଲ୍), joined by blanks.
std::optional<std::string> letter_names(std::string_view text);
// Every reading of a technical token, in order of preference.
std::vector<std::string> electronic(std::string_view text);

}  // namespace talvex_textnorm::lang::odia::electronic
