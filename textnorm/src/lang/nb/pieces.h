#pragma once

// The small text steps every Norwegian reader shares: signs, one blank trimmed at a side,
// cutting a text at a mark and at its range dashes.

#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::nb {

// Whether a noun of neuter gender follows one blank at `end`: 1 år is ett år.
bool neuter_noun_after(std::u32string_view chars, size_t end);
// A leading "-" or U+2212 as its byte length, or 0.
size_t sign_length(std::string_view text);
// A text without its leading sign, and "minus " for the sign (empty without one).
struct Unsigned {
    std::string minus;
    std::string_view rest;
};
Unsigned without_sign(std::string_view text);
std::string_view less_trailing_blank(std::string_view text);
std::string_view less_leading_blank(std::string_view text);

// The pieces of `text` between the marks; the last of `limit` pieces keeps the rest uncut.
std::vector<std::string_view> split(std::string_view text, char mark,
                                    size_t limit = std::numeric_limits<size_t>::max());

// The two sides of a range dash ("-", U+2013, U+2014): the text before it less one
// trailing blank and the text after it less one leading blank.
struct DashSplit {
    std::string_view left;
    std::string_view right;
};
// One split for every range dash from byte `from` on, left to right.
std::vector<DashSplit> dash_splits(std::string_view text, size_t from = 0);

}  // namespace talvex_textnorm::lang::nb
