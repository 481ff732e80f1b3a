#pragma once

// The Portuguese measure tagger: a number and a unit symbol («5 km», «10km», «1,5 kg»,
// «3/4 l», «-1 °C», «entre 5-10 km») with the number's own tag nested and the unit's name.

#include "../graph_utils.h"

#include <optional>
#include <string_view>

namespace talvex_textnorm::lang::pt::taggers::measure {

const text::Table & plural();
const text::Table & singular();

// The first row of `table` whose key is chars[start, end).
const text::Row * unit(const text::Table & table, std::u32string_view chars, size_t start, size_t end);

class Measure {
  public:
    bool starts(char32_t c) const {
        return graph_utils::is_ascii_digit(c) || graph_utils::is_minus(c) || c == '+' ||
               graph_utils::vulgar_fraction(c) || c == 'e' || c == 'E';
    }
    size_t word_limit(std::u32string_view chars, size_t start) const;
    std::optional<graph_utils::Tagged> tag(std::u32string_view span) const;
};

}  // namespace talvex_textnorm::lang::pt::taggers::measure
