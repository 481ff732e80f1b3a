#pragma once

// The Hindi verbalizers: the parsed fields of one token, by its class, as spoken words.

#include "../../tag.h"

#include <optional>
#include <string>
#include <string_view>

namespace talvex_textnorm::lang::hi::verbalize {

std::optional<std::string> cardinal(const tag::FieldList & fields);
std::optional<std::string> decimal(const tag::FieldList & fields);
std::optional<std::string> fraction(const tag::FieldList & fields);
std::optional<std::string> money(const tag::FieldList & fields);
std::optional<std::string> measure(const tag::FieldList & fields);
std::optional<std::string> date(const tag::FieldList & fields);
std::optional<std::string> time(const tag::FieldList & fields);
std::optional<std::string> roman(const tag::FieldList & fields);
std::optional<std::string> telephone(const tag::FieldList & fields);
std::optional<std::string> ordinal(const tag::FieldList & fields);
std::optional<std::string> electronic(const tag::FieldList & fields);
// A value spelled character by character, each piece followed by one blank; letter runs
// stay as written unless `spell` is set.
std::optional<std::string> electronic_content(std::string_view value, bool spell);

}  // namespace talvex_textnorm::lang::hi::verbalize
