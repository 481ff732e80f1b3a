#pragma once

// Czech abbreviations and signs read as fixed words, and the words after which a span may
// cross a blank to take a number (number signs, pages, paragraphs).

#include <optional>
#include <string>
#include <string_view>

namespace talvex_textnorm::lang::cs::whitelist {

// The expansion of a whole word (exact, case-sensitive), from cs-whitelist.tsv.
std::optional<std::string_view> expansion(std::string_view word);
bool                            may_cross_space(std::string_view word);

}  // namespace talvex_textnorm::lang::cs::whitelist
