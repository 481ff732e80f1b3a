#pragma once

// The nouns an ordinal with a point agrees with ("w 2. połowie" w drugiej połowie), from
// the table pl-ordinal-nouns.tsv, and the form their gender and case give the ordinal.

#include "number_names.h"

#include <cstddef>
#include <optional>
#include <string_view>

namespace talvex_textnorm::lang::pl::ordinal_nouns {

// The form of the ordinal at chars[start, end) before the noun of the table that follows
// after one blank at `end`. A form of several cases reads in the one the preposition
// before `start` gives, else in the first of the nominative, locative, genitive,
// accusative, instrumental and dative it serves. Nothing before other words.
std::optional<number_names::OrdinalForm> form_before_noun(std::u32string_view chars, size_t start, size_t end);

}  // namespace talvex_textnorm::lang::pl::ordinal_nouns
