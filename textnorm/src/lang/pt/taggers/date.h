#pragma once

// The Portuguese date tagger: «25/12/2020», «12/25/2020», «2020-05-12» and «1 de janeiro de
// 2000» as the day, month and year in words.

#include "../graph_utils.h"

#include <optional>
#include <string>
#include <string_view>

namespace talvex_textnorm::lang::pt::taggers::date {

// The words of a day of one or two digits («1» and «01» are «primeiro»), or nothing.
std::optional<std::string> day(std::u32string_view digits);

class Date {
  public:
    bool starts(char32_t c) const {
        return graph_utils::is_ascii_digit(c) || c == 'd' || c == 'D';
    }
    // Two words after «dia», five when the second word begins with «de», four when it is an
    // abbreviated month, else one.
    size_t word_limit(std::u32string_view chars, size_t start) const;
    std::optional<graph_utils::Tagged> tag(std::u32string_view span) const;
};

// `limit` words when the word after the one at `start` begins with `lead`, else 1.
size_t limit_after_first_word(std::u32string_view chars, size_t start, std::u32string_view lead, size_t limit);

}  // namespace talvex_textnorm::lang::pt::taggers::date
