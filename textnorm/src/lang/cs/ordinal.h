#pragma once

// Czech ordinal words (masculine, feminine and neuter), the Roman numerals read, the
// capitalisation of a reading and the words a span may carry across a blank.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace talvex_textnorm::lang::cs::ordinal {

std::optional<std::string> ordinal(uint64_t n);
std::optional<std::string> fem(uint64_t n);
std::optional<std::string> neut(uint64_t n);
// The genitive and locative plural ("devadesátých" before "let", "letech").
std::optional<std::string> plural(uint64_t n);
std::optional<uint64_t>    roman(std::string_view text);
std::string                capitalize(std::string_view text);
// Whether a span may go on across the blank after `word` (a Roman numeral, a ruler's
// name or a division word such as "Kapitola").
bool may_cross_space(std::string_view word);

// The ruler and queen names read with a numeral after them ("Karel IV").
bool is_ruler_name(std::string_view word);
bool is_queen_name(std::string_view word);

}  // namespace talvex_textnorm::lang::cs::ordinal
