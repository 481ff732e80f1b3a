/*
 * Joins the country code and the number part as they stand, with a blank between; both are
 * required, and only order marks may follow, otherwise there is no reading.
 */
#include "telephone.h"

#include "tail.h"

namespace talvex_textnorm::lang::de::verbalizers::telephone {

std::optional<Reading> verbalize(const tag::FieldList & fields) {
    common::Fields f(fields);
    const std::optional<std::string_view> code = f.take("country_code");
    const std::optional<std::string_view> number = code ? f.take("number_part") : std::nullopt;
    if (!number || !at_tail(f)) {
        return std::nullopt;
    }
    return Reading{std::string(*code) + " " + std::string(*number), 0};
}

}  // namespace talvex_textnorm::lang::de::verbalizers::telephone
