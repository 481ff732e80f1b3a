#include "cardinal.h"

#include "../../common.h"

namespace talvex_textnorm::lang::hu::verbalizers::cardinal {

std::optional<std::string> verbalize(const tag::FieldList & fields) {
    common::Fields f(fields);
    std::string out;
    const common::Fields::Optional negative = f.opt("negative");
    if (negative.error || (negative.value && *negative.value != "true")) {
        return std::nullopt;
    }
    if (negative.value) {
        out = "mínusz ";
    }
    const std::optional<std::string_view> integer = f.take("integer");
    if (!integer || !f.at_end()) {
        return std::nullopt;
    }
    return out.append(*integer);
}

}  // namespace talvex_textnorm::lang::hu::verbalizers::cardinal
