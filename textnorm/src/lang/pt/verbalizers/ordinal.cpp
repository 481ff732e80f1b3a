/*
 * Returns the ordinal words unchanged for the masculine feature and rewrites their endings through
 * an embedded table for the feminine one. A different feature, or a missing field, gives no
 * result.
 */
#include "ordinal.h"

#include "../graph_utils.h"

namespace talvex_textnorm::lang::pt::verbalizers::ordinal {

namespace {

const text::Table & feminine() {
    static const text::Table FEMININE = common::embedded_table("pt-ordinal-feminine.tsv");
    return FEMININE;
}

// Each masculine ending that ends a word, in its feminine form.
std::string to_feminine(std::string_view words) {
    return graph_utils::replace_keys(words, feminine(), true);
}

}  // namespace

std::optional<std::string> verbalize(const tag::FieldList & fields) {
    // With exactly two fields required and both taken below, no check for leftover fields is
    // needed at the end.
    if (fields.size() != 2) {
        return std::nullopt;
    }
    common::Fields f(fields);
    const std::optional<std::string_view> integer = f.take("integer");
    const std::optional<std::string_view> gender = integer ? f.take("morphosyntactic_features") : std::nullopt;
    if (!gender) {
        return std::nullopt;
    }
    if (*gender == "gender_masc") {
        return std::string(*integer);
    }
    if (*gender == "gender_fem") {
        return to_feminine(*integer);
    }
    return std::nullopt;
}

}  // namespace talvex_textnorm::lang::pt::verbalizers::ordinal
