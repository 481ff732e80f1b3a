#pragma once

// The Spanish verbalizers, one per token class; each takes the fields inside the class's
// braces and returns the spoken words, or nothing for a shape it does not read.

#include "../../../tag.h"

#include <optional>
#include <string>
#include <utility>

namespace talvex_textnorm::lang::es::verbalizers {

namespace cardinal {
// The words as written and their feminine form.
std::optional<std::pair<std::string, std::string>> graphs(const tag::FieldList & fields);
std::optional<std::string>                         verbalize(const tag::FieldList & fields);
}  // namespace cardinal

namespace decimals {
std::optional<std::string> verbalize(const tag::FieldList & fields);
}  // namespace decimals

namespace fraction {
std::string                merge(std::string_view denominator);
std::optional<std::string> verbalize(const tag::FieldList & fields);
}  // namespace fraction

namespace ordinal {
std::optional<std::string> verbalize(const tag::FieldList & fields);
}  // namespace ordinal

namespace time {
std::optional<std::string> verbalize(const tag::FieldList & fields);
}  // namespace time

}  // namespace talvex_textnorm::lang::es::verbalizers
