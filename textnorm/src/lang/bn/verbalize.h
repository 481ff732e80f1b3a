#pragma once

// The Bengali verbalizers: the tag fields already hold the spoken words; these check the
// fields' names, order and count and add the few words that join them.

#include "../../tag.h"

#include <optional>
#include <string>
#include <string_view>

namespace talvex_textnorm::lang::bn::verbalize {

// A new string holding `text`; the `name` values of this grammar (and of grammars that
// share its design) are returned through it.
std::string copy_string(std::string_view text);

std::optional<std::string> verbalize(const tag::FieldList & records);

std::optional<std::string> date(const tag::FieldList & fields);
std::optional<std::string> time(const tag::FieldList & fields);
std::optional<std::string> money(const tag::FieldList & fields);
std::optional<std::string> roman_v(const tag::FieldList & fields);
std::optional<std::string> decimal(const tag::FieldList & fields);
std::optional<std::string> ordinal(const tag::FieldList & fields);
std::optional<std::string> measure(const tag::FieldList & fields);
std::optional<std::string> cardinal(const tag::FieldList & fields);
std::optional<std::string> fraction(const tag::FieldList & fields);
std::optional<std::string> telephone(const tag::FieldList & fields);
std::optional<std::string> electronic(const tag::FieldList & fields);

}  // namespace talvex_textnorm::lang::bn::verbalize
