#pragma once

// The Indonesian verbalizer: the words of each token class and of a whole sentence.

#include "../../pipeline.h"
#include "../../tag.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::id::verbalize {

// The words of one ordering of a token's fields.
std::optional<std::string> token(const tag::FieldList & fields);

// The words of consecutive tokens, joined by single spaces; the commonest one-field tokens
// are read directly, the others through the field-order search.
std::optional<std::string> split(const pipeline::Grammar & grammar, const std::vector<tag::FieldList> & tokens);
// The words of a `cardinal`, `decimal`, `fraction` or `ordinal` field list.
std::optional<std::string> numerical(std::string_view cls, const tag::FieldList & fields);
// An address part read mark by mark: with `endings`, domain endings as words; with
// `letters`, every letter alone.
std::string read_electronic(std::string_view text, bool endings, bool letters);

}  // namespace talvex_textnorm::lang::id::verbalize
