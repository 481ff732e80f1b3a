#pragma once

// The Portuguese time tagger: «10:30», «10.30», «10:30:15», «10h», «10h30», optionally with a
// period of the day («da tarde»), as number words.

#include "../graph_utils.h"
#include "../../common.h"

#include <optional>
#include <string>
#include <string_view>

namespace talvex_textnorm::lang::pt::taggers::time {

// The words of a race time: um minuto e trinta e dois segundos.
std::optional<std::string> race_words(const common::TimedRace & race);

// The words of two digits with a value from 1 to 59, or nothing.
std::optional<std::string> minute(std::u32string_view two);

class Time {
  public:
    bool starts(char32_t c) const {
        return graph_utils::is_ascii_digit(c);
    }
    // Three words when the second word begins with «da», else one.
    size_t word_limit(std::u32string_view chars, size_t start) const;
    std::optional<graph_utils::Tagged> tag(std::u32string_view span) const;
};

}  // namespace talvex_textnorm::lang::pt::taggers::time
