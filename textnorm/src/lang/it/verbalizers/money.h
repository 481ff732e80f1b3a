#pragma once

// The Italian money verbalizer: the amounts agree with the gender of the currency name.

#include "../../../tag.h"

#include <optional>
#include <string>
#include <string_view>

namespace talvex_textnorm::lang::it::verbalizers::money {

enum class Gender { Feminine, Masculine };

// The first gender a currency name takes, none for a name of no gender.
std::optional<Gender> gender(std::string_view name);
// The words with a final "uno", "un" or "ún" as "una" for the feminine.
std::string gendered(std::string_view words, Gender gender);
std::optional<std::string> verbalize(const tag::FieldList & fields);

}  // namespace talvex_textnorm::lang::it::verbalizers::money
