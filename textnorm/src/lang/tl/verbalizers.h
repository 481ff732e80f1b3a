#pragma once

// The spoken words of Tagalog tags.

#include "../../tag.h"
#include "../common.h"

#include <optional>
#include <string>
#include <string_view>

namespace talvex_textnorm::lang::tl::verbalizers {

std::optional<std::string> body(std::string_view cls, const tag::FieldList & fields);
std::string electronic_read(std::string_view text, bool domain, bool protocol);
std::optional<std::string_view> special_fraction(std::string_view numerator, std::string_view denominator);
// The sign words of a `negative` field at the cursor ("" without one), or nothing.
std::optional<std::string> sign(common::Fields & cursor);
// Appends `words` with the linker; false when the words are empty or take none.
bool linked(std::string & out, std::string_view words);

}  // namespace talvex_textnorm::lang::tl::verbalizers
