#pragma once

// The verbalizer of `measure` tokens: a number and its units in either order, a unit on
// its own, and the spoken addresses and arithmetic that the tagger writes whole.

#include "../../../tag.h"

#include <optional>
#include <string>
#include <string_view>

namespace talvex_textnorm::lang::en::verbalizers::measure {

// The spoken number of a `cardinal`, `decimal` or (when allowed) `fraction` field list.
std::optional<std::string> number(std::string_view class_name, const tag::FieldList & fields, bool fractions);
// The units text when it is a spoken unit (not empty, "math" or "address").
std::optional<std::string_view> unit_ok(std::string_view units);
std::optional<std::string> measure(const tag::FieldList & fields);

}  // namespace talvex_textnorm::lang::en::verbalizers::measure
