#pragma once

// The spoken words of the Tamil tags: the tag writer has already turned the numbers into
// words, so each reader checks the field order and adds the connecting words.

#include "../../tag.h"
#include "../common.h"

#include <optional>
#include <string>
#include <string_view>

namespace talvex_textnorm::lang::ta::verbalize {

// The value of the first line of key TAB value `table` whose key is `key`.
std::optional<std::string_view> table(std::string_view text, std::string_view key);
// "மைனஸ் " for a `negative: "true"` field at the cursor, "" when none stands there.
std::optional<std::string> signed_text(common::Fields & fields);
// Electronic text read mark by mark; letter runs stay whole unless `spell`.
std::optional<std::string> electronic_content(std::string_view text, bool spell);

std::optional<std::string> cardinal(const tag::FieldList & fields);
std::optional<std::string> decimal(const tag::FieldList & fields);
std::optional<std::string> fraction(const tag::FieldList & fields);
std::optional<std::string> measure(const tag::FieldList & fields);
std::optional<std::string> money(const tag::FieldList & fields);
std::optional<std::string> date(const tag::FieldList & fields);
std::optional<std::string> time(const tag::FieldList & fields);
std::optional<std::string> roman(const tag::FieldList & fields);

// A whole token: one `name` field or one class dict.
std::optional<std::string> token(const tag::FieldList & fields);

}  // namespace talvex_textnorm::lang::ta::verbalize
