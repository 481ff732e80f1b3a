#pragma once

// The Georgian verbalizers: the words are already in the tag fields, so they put the
// values in order and add the joining words; electronic addresses are spelled.

#include "../../tag.h"
#include "../common.h"

#include <optional>
#include <string>
#include <string_view>

namespace talvex_textnorm::lang::ka::verbalize {

// The minus prefix of an optional `negative` field, or nothing when its value is not "true".
std::optional<std::string> signed_prefix(common::Fields & fields);

std::optional<std::string> cardinal(const tag::FieldList & fields);
std::optional<std::string> ordinal(const tag::FieldList & fields);
std::optional<std::string> decimal(const tag::FieldList & fields);
std::optional<std::string> fraction(const tag::FieldList & fields);
std::optional<std::string> money(const tag::FieldList & fields);
std::optional<std::string> measure(const tag::FieldList & fields);
std::optional<std::string> date(const tag::FieldList & fields);
std::optional<std::string> time(const tag::FieldList & fields);
std::optional<std::string> telephone(const tag::FieldList & fields);
std::optional<std::string> electronic(const tag::FieldList & fields);

// An address read piece by piece, known web words and domain endings as one piece each.
std::string spell(std::string_view text);

}  // namespace talvex_textnorm::lang::ka::verbalize
