#pragma once

// The Moses detokenizer: rejoins blank-separated words and marks into running text.

#include "text.h"

#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::moses {

// The code points of `text`, ascending, without repetitions.
std::vector<char32_t> sorted_chars(std::string_view text);

// A sorted character set read from an embedded data file on first use (built like
// text::RangeTable).
class CharSet {
public:
    constexpr explicit CharSet(const char * data_name) : data_name_(data_name) {}
    bool contains(char32_t c) const;
    const std::vector<char32_t> & chars() const;

private:
    const char *                          data_name_;
    mutable std::once_flag                once_;
    mutable const std::vector<char32_t> * chars_ = nullptr;
};

// Currency signs.
extern const CharSet IS_SC;
// Letters of the contraction rule.
extern const CharSet IS_ALPHA;

// The detokenized text; only the codes en and ko change the rules.
std::string detokenize(std::string_view text, std::string_view code);

}  // namespace talvex_textnorm::moses
