#pragma once

// The Malay verbalizer: the spoken words of one tagged token, by class.

#include "../../tag.h"

#include <optional>
#include <string>
#include <string_view>

namespace talvex_textnorm::lang::ms::verbalize {

// The words of a token's fields in this ordering, or nothing.
std::optional<std::string> token(const tag::FieldList & fields);
// Cardinal, ordinal, decimal and fraction fields.
std::optional<std::string> numerical(std::string_view name, const tag::FieldList & fields);
// An address part: character by character when `spell`, else with letter runs kept whole;
// with `domain` the known endings are read as words.
std::string read_electronic(std::string_view text, bool domain, bool spell);

}  // namespace talvex_textnorm::lang::ms::verbalize
