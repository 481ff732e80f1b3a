#pragma once

// The Portuguese fraction tagger: «3/4», «-1/2», «1 1/2», «2 / 3», «½», «1 ½» with the numerator and
// whole part as cardinal words and the denominator as an ordinal fraction word or, with
// «avos», as cardinal words.

#include "../graph_utils.h"

#include <optional>
#include <string>
#include <string_view>

namespace talvex_textnorm::lang::pt::taggers::fraction {

// The `numerator`, `denominator` and `morphosyntactic_features` fields of `chars`,
// appended to `out`; the adjustment, or nothing with `out` as it was.
std::optional<int64_t> core(std::u32string_view chars, std::string & out);
// `fraction { ... }` for an optional '-', an optional whole part and core.
std::optional<graph_utils::Tagged> tag(std::u32string_view chars);
// How many words from `start` a fraction may cover.
size_t word_limit(std::u32string_view chars, size_t start);

class Fraction {
  public:
    bool starts(char32_t c) const {
        return graph_utils::is_ascii_digit(c) || graph_utils::is_minus(c) || graph_utils::vulgar_fraction(c);
    }
    size_t word_limit(std::u32string_view chars, size_t start) const {
        return fraction::word_limit(chars, start);
    }
    std::optional<graph_utils::Tagged> tag(std::u32string_view span) const {
        return fraction::tag(span);
    }
};

}  // namespace talvex_textnorm::lang::pt::taggers::fraction
