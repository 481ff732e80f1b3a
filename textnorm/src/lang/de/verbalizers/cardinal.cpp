/*
 * Turns the fields of a tagged cardinal into its spoken text by putting at most one marker word
 * before the integer, and yields nothing when the fields don't fit.
 */
#include "cardinal.h"

#include "../../common.h"

namespace talvex_textnorm::lang::de::verbalizers::cardinal {

std::optional<Reading> verbalize(const tag::FieldList & fields) {
    common::Fields f(fields);
    const common::Fields::Optional negative = f.opt("negative");
    if (negative.error || (negative.value && *negative.value != "true")) {
        return std::nullopt;
    }
    // The markers exclude each other: once one is set, the later ones are not read.
    const common::Fields::Optional range = negative.value ? common::Fields::Optional{} : f.opt("range");
    if (range.error || (range.value && *range.value != "true")) {
        return std::nullopt;
    }
    const common::Fields::Optional score = negative.value || range.value ? common::Fields::Optional{} : f.opt("score");
    if (score.error || (score.value && *score.value != "true")) {
        return std::nullopt;
    }
    const std::optional<std::string_view> integer = f.take("integer");
    if (!integer || !f.at_end()) {
        return std::nullopt;
    }
    // The integer is copied as it stands, so negative "true" with integer "drei" gives "minus
    // drei".
    const char * before = negative.value ? "minus " : range.value ? "bis " : score.value ? "zu " : "";
    return Reading{before + std::string(*integer), 0};
}

}  // namespace talvex_textnorm::lang::de::verbalizers::cardinal
