#pragma once

// The Spanish verbalizers, one per token class; each takes the fields inside the class's
// braces and returns the spoken words, or nothing for a shape it does not read.

#include "../../../tag.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace talvex_textnorm::lang::es::verbalizers {

// Whether every field from the third on is preserve_order with the bare true.
bool rest_is_po(const tag::FieldList & fields);

namespace cardinal {
// The words as written and their feminine form.
std::optional<std::pair<std::string, std::string>> graphs(const tag::FieldList & fields);
std::optional<std::string>                         verbalize(const tag::FieldList & fields);
}  // namespace cardinal

namespace date {
// A day field spoken: the short one restored ("veintiuno"), the first day "primero".
std::string                day(std::string_view text);
std::optional<std::string> verbalize(const tag::FieldList & fields);
}  // namespace date

namespace decimals {
struct Parts {
    std::string_view                integer;
    std::optional<std::string_view> fractional;
    std::optional<std::string_view> quantity;
    bool                            negative = false;
    size_t                          consumed = 0;  // fields read
};
std::optional<Parts>       parts(const tag::FieldList & fields);
std::string                masc(const Parts & p);
// Only for parts with fractional words and no quantity.
std::optional<std::string> fem(const Parts & p);
std::optional<std::string> verbalize(const tag::FieldList & fields);
}  // namespace decimals

namespace fraction {
// The spoken forms of a fraction token, masculine or also feminine.
std::vector<std::string>   outputs(const tag::FieldList & fields, bool feminine);
std::string                merge(std::string_view denominator);
std::optional<std::string> verbalize(const tag::FieldList & fields);
}  // namespace fraction

namespace ordinal {
std::optional<std::string> verbalize(const tag::FieldList & fields);
}  // namespace ordinal

namespace measure {
std::optional<std::string> verbalize(const tag::FieldList & fields);
}  // namespace measure

namespace money {
bool                       is_fem(std::string_view name);
bool                       is_masc(std::string_view name);
std::optional<std::string> verbalize(const tag::FieldList & fields);
}  // namespace money

namespace electronic {
std::string                spell(std::string_view s);
std::string                verbalize_chars(std::string_view s);
std::optional<std::string> spaced(std::string_view s);
std::optional<std::string> domain(std::string_view value);
std::optional<std::string> verbalize(const tag::FieldList & fields);
}  // namespace electronic

namespace time {
std::optional<std::string> verbalize(const tag::FieldList & fields);
}  // namespace time

}  // namespace talvex_textnorm::lang::es::verbalizers
