#include "cardinal.h"

#include "../../common.h"

namespace talvex_textnorm::lang::de::verbalizers::cardinal {

std::optional<Reading> verbalize(const tag::FieldList & fields) {
    common::Fields f(fields);
    const common::Fields::Optional negative = f.opt("negative");
    if (negative.error || (negative.value && *negative.value != "true")) {
        return std::nullopt;
    }
    const std::optional<std::string_view> integer = f.take("integer");
    if (!integer || !f.at_end()) {
        return std::nullopt;
    }
    return Reading{(negative.value ? "minus " : "") + std::string(*integer), 0};
}

}  // namespace talvex_textnorm::lang::de::verbalizers::cardinal
