#pragma once

// The Italian electronic verbalizer: service names and domain suffixes as words, every
// other character spelled, symbols by their Italian names.

#include "../../../tag.h"

#include <optional>
#include <string>
#include <string_view>

namespace talvex_textnorm::lang::it::verbalizers::electronic {

// Appends the reading of one character; digits are read only with `read_digits`.
void map_char(char32_t c, bool read_digits, std::string & out);
// The reading character by character, none for a text holding a blank.
std::optional<std::string> spelled(std::string_view text, bool read_digits);
// The cheapest split of a domain into service names, suffixes and single characters.
std::string domain(std::string_view text);
std::optional<std::string> verbalize(const tag::FieldList & fields);

}  // namespace talvex_textnorm::lang::it::verbalizers::electronic
