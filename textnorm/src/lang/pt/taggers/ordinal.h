#pragma once

// The Portuguese ordinal tagger: one to three digits and an ordinal indicator («1º», «2.ª»)
// as masculine ordinal words and the gender of the indicator.

#include "../graph_utils.h"

#include <optional>
#include <string>
#include <string_view>

namespace talvex_textnorm::lang::pt::taggers::ordinal {

// Cardinal word to masculine ordinal word.
const text::Table & ord_digit();
const text::Table & ord_teen();
const text::Table & ord_ties();
const text::Table & ord_hundreds();

// A table keyed by the second field of each row of two or more fields, valued by the first.
text::Table inverted(const graph_utils::Rows & rows);

// The masculine ordinal of cardinal words below one hundred, or nothing.
std::optional<std::string> tens_or_digit(std::string_view cardinal);

// Whether digits before a degree sign are an ordinal («3°», «29°» as «º»); from 30 up they
// are an angle or a temperature («90°», «35°»).
bool degree_sign_ordinal(std::u32string_view digits);

class Ordinal {
  public:
    bool starts(char32_t c) const {
        return graph_utils::is_ascii_digit(c);
    }
    size_t word_limit(std::u32string_view, size_t) const {
        return 1;
    }
    std::optional<graph_utils::Tagged> tag(std::u32string_view word) const;
};

}  // namespace talvex_textnorm::lang::pt::taggers::ordinal
