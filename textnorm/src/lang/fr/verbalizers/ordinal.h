#pragma once

// The spoken ordinal of tagged cardinal words and a suffix feature.

#include "../../../tag.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::fr::verbalizers::ordinal {

// A spoken form and its cost in millionths.
struct Form {
    std::string text;
    int64_t     cost = 0;
};

// The ordinal forms of the cardinal words `integer` with the feature `features`.
std::vector<Form> outputs(std::string_view integer, std::string_view features);
// The text of the cheapest form, the first among equal costs.
std::optional<std::string> best(const std::vector<Form> & forms);

// The fields `integer` and `morphosyntactic_features`, in this order.
std::optional<std::string> verbalize(const tag::FieldList & fields);

}  // namespace talvex_textnorm::lang::fr::verbalizers::ordinal
