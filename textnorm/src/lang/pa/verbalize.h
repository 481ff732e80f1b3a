#pragma once

// The Punjabi verbalizer: the words of each tag class, and the split verbalizer that
// writes `name` tokens straight through.

#include "../../tag.h"
#include "../common.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::pa::verbalize {

// The sign word of a leading `negative` field (empty without one), or nothing when malformed.
std::optional<std::string> sign(common::Fields & cursor);
// A `cardinal` or `decimal` field list.
std::optional<std::string> number(std::string_view cls, const tag::FieldList & fields);
// A piece of an electronic address read symbol by symbol; `spell` spells letters one by one.
std::optional<std::string> content(std::string_view text, bool spell);

// The words of one token's fields.
std::optional<std::string> token(const tag::FieldList & fields);
std::optional<std::string> split(const std::vector<tag::FieldList> & tokens);

}  // namespace talvex_textnorm::lang::pa::verbalize
