#pragma once

// The Marathi verbalizers: the taggers already write the words into the fields; these check
// the fields' order and join them with the connecting words of their class.

#include "../../tag.h"

#include <optional>
#include <string>

namespace talvex_textnorm::lang::mr::verbalize {

std::optional<std::string> cardinal(const tag::FieldList & fields);
std::optional<std::string> decimal(const tag::FieldList & fields);
std::optional<std::string> fraction(const tag::FieldList & fields);
std::optional<std::string> clock(const tag::FieldList & fields);
std::optional<std::string> money(const tag::FieldList & fields);
std::optional<std::string> measure(const tag::FieldList & fields);
std::optional<std::string> telephone(const tag::FieldList & fields);
std::optional<std::string> roman_v(const tag::FieldList & fields);

// One token (a field list of one field) to words.
std::optional<std::string> token(const tag::FieldList & fields);

}  // namespace talvex_textnorm::lang::mr::verbalize
