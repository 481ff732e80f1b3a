#pragma once

// The Portuguese decimal tagger: numbers with a decimal comma («3,14», «-0,5») and numbers
// followed by a large-quantity word («2 mil», «1,5 milhões»).

#include "../graph_utils.h"

#include <optional>
#include <string>
#include <string_view>

namespace talvex_textnorm::lang::pt::taggers::decimal {

// The words of the digits after a decimal comma.
std::string fraction_words(std::u32string_view fraction);
// The `integer_part` and `fractional_part` fields of a comma form, appended to `out`; the
// adjustment, or nothing with `out` unchanged.
std::optional<int64_t> core(std::u32string_view chars, std::string & out);
// The fields of an unsigned number in comma form or followed by a quantity word.
std::optional<graph_utils::Tagged> body_wo_negative(std::u32string_view chars);
// `decimal { ... }` for an optional '-' and body_wo_negative.
std::optional<graph_utils::Tagged> tag(std::u32string_view chars);

class Decimal {
  public:
    bool starts(char32_t c) const {
        return graph_utils::is_ascii_digit(c) || graph_utils::is_minus(c);
    }
    size_t word_limit(std::u32string_view chars, size_t start) const {
        return 1 + graph_utils::numeric_words(chars, start, 1);
    }
    std::optional<graph_utils::Tagged> tag(std::u32string_view span) const {
        return decimal::tag(span);
    }
};

}  // namespace talvex_textnorm::lang::pt::taggers::decimal
