#pragma once

// The Portuguese telephone tagger: numbers whose last four digits follow a separator
// («(11) 98765-4321», «3456.7890»), with an optional prefix («+55», «ligue para», «ip») and
// extension («ramal 12»), and dotted addresses, every digit spoken singly.

#include "../graph_utils.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::pt::taggers::telephone {

// A cursor over the characters of one span.
struct P {
    std::u32string_view chars;
    size_t pos = 0;

    // `count` ASCII digits from the position as words joined by spaces, appended to `out`.
    bool digits(size_t count, std::string & out);
};

// A place a number may start in a span, and the prefix spoken before it.
struct Start {
    size_t pos = 0;
    std::string text;
};

// After a '+' at `index`: the states of one, two and three digits of country code.
void plus_country(std::u32string_view chars, size_t index, const std::string & prefix, std::vector<Start> & states);

class Telephone {
  public:
    bool starts(char32_t c) const;
    size_t word_limit(std::u32string_view chars, size_t start) const;
    std::optional<graph_utils::Tagged> tag(std::u32string_view span) const;
};

}  // namespace talvex_textnorm::lang::pt::taggers::telephone
