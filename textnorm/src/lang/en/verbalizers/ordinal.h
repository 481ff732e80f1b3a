#pragma once

// Ordinal words from cardinal words, and the verbalizer of `ordinal` tokens.

#include "../../../tag.h"

#include <optional>
#include <string>
#include <string_view>

namespace talvex_textnorm::lang::en::verbalizers::ordinal {

// The ordinal form of cardinal words (twenty one: twenty first).
std::string suffix(std::string_view words);
std::optional<std::string> ordinal(const tag::FieldList & fields);

}  // namespace talvex_textnorm::lang::en::verbalizers::ordinal
