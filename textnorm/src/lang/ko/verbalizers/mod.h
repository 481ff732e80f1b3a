#pragma once

// The one entry point of the Korean verbalizers: a token's class picks its reader, whose
// words are appended to the output or, on failure, leave no trace. Also the small steps
// the class readers share.

#include "../../common.h"

#include "../../../tag.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace talvex_textnorm::lang::ko::verbalizers {

// Appends the words of one token (a single top field); false leaves `out` as it was.
bool verbalize_into(const tag::FieldList & fields, std::string & out);

// Appends a fraction part: a leading √ as "루트 "; false for a √ elsewhere.
bool root_value(std::string_view text, std::string & out);

using Pairs = std::array<std::pair<std::string_view, std::string_view>, 4>;
// `text` with, left to right, the first string of each matching pair replaced.
std::string rewrite_pairs(std::string_view text, const Pairs & pairs);

// Every run of white space as one ASCII space (leading and trailing runs too).
std::string squeeze(std::string_view text);

// Appends `text` with every ASCII digit spelled as its digit syllable.
void push_digit_rewritten(std::string_view text, std::string & out);

// The words of the nested cardinal, decimal or fraction at the cursor, each 마이너스
// followed by one more space; the cursor moves past it.
std::optional<std::string> measure_number(common::Fields & cursor);

}  // namespace talvex_textnorm::lang::ko::verbalizers
