#pragma once

// The Portuguese whitelist tagger: a standalone symbol by its name («&» as «e comercial»)
// and dotted initials («A.B.C.», «A. B. C.») as their letters, both as `name` tokens.

#include "../graph_utils.h"

#include <optional>
#include <string_view>

namespace talvex_textnorm::lang::pt::taggers::whitelist {

// `name: "V"` with every space of V written as U+00A0.
std::string name_tag(std::string_view value);

// Three or more capital letters joined by '.' («A.B.C») or by ". " («A. B. C»), with or
// without one final '.'.
bool is_initials(std::u32string_view span);

class Whitelist {
  public:
    bool starts(char32_t c) const;
    size_t word_limit(std::u32string_view chars, size_t start) const;
    std::optional<graph_utils::Tagged> tag(std::u32string_view span) const;
};

}  // namespace talvex_textnorm::lang::pt::taggers::whitelist
