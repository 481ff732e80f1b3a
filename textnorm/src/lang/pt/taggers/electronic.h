#pragma once

// The Portuguese electronic tagger: one word as a protocol prefix and domain, an e-mail
// address or an at-sign handle, with the raw pieces in the tag.

#include "../graph_utils.h"

#include <optional>
#include <string_view>

namespace talvex_textnorm::lang::pt::taggers::electronic {

// The symbols of addresses with their words (symbol, words).
const graph_utils::Rows & symbols();

// Two or more non-empty labels between '.', of ASCII letters, digits and address symbols.
bool is_domain(std::u32string_view chars);

class Electronic {
  public:
    bool starts(char32_t c) const;
    size_t word_limit(std::u32string_view, size_t) const {
        return 1;
    }
    std::optional<graph_utils::Tagged> tag(std::u32string_view word) const;
};

}  // namespace talvex_textnorm::lang::pt::taggers::electronic
