#pragma once

// The words of one parsed Urdu token: the taggers already wrote the words, so the
// verbalizers check the fields of each class and join them with the Urdu connecting
// words; electronic addresses are spelled here.

#include "../../tag.h"

#include <optional>
#include <string>
#include <string_view>

namespace talvex_textnorm::lang::ur::verbalize {

// A token: one field named by its class (or one `name` field).
std::optional<std::string> verbalize(const tag::FieldList & fields);

std::optional<std::string> cardinal(const tag::FieldList & fields);
std::optional<std::string> decimal(const tag::FieldList & fields);
std::optional<std::string> fraction(const tag::FieldList & fields);
std::optional<std::string> money(const tag::FieldList & fields);
std::optional<std::string> measure(const tag::FieldList & fields);
std::optional<std::string> time(const tag::FieldList & fields);
std::optional<std::string> date(const tag::FieldList & fields);
std::optional<std::string> roman_v(const tag::FieldList & fields);
std::optional<std::string> telephone_v(const tag::FieldList & fields);
std::optional<std::string> electronic(const tag::FieldList & fields);

// The Urdu names of the letters a to z.
std::string_view letter_name(char letter);
std::optional<std::string_view> electronic_symbol_to_spoken(char32_t c);
// Runs of ASCII letters as they stand, every other character by its word.
std::optional<std::string> verbalize_electronic_content(std::string_view text);

}  // namespace talvex_textnorm::lang::ur::verbalize
