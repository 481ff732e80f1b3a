/*
 * Speaks a decimal number from its fields: an optional minus word, the integer words, then either
 * a quantity or a separator and the fraction words. numbers advances the caller's cursor and
 * leaves later fields unread, while verbalize demands that none remain. The minus word and the
 * default separator are set up once, on first use.
 */
#include "decimal.h"

#include "mod.h"

namespace talvex_textnorm::lang::pt::verbalizers::decimal {

namespace {

struct Spec {
    std::string separator;
    std::string minus;
};

const Spec & spec() {
    static const Spec SPEC = [] {
        const graph_utils::Rows specials = common::embedded_rows("pt-decimal-specials.tsv");
        return Spec{spec_word(specials, "separator", "vírgula", false, false),
                    spec_word(specials, "minus", "menos", false, false)};
    }();
    return SPEC;
}

}  // namespace

std::optional<std::string> numbers(common::Fields & fields) {
    std::string out;
    const common::Fields::Optional negative = fields.opt("negative");
    if (negative.error || (negative.value && *negative.value != "true")) {
        return std::nullopt;
    }
    if (negative.value) {
        out.append(spec().minus).push_back(' ');
    }
    const std::optional<std::string_view> integer = fields.take("integer_part");
    if (!integer) {
        return std::nullopt;
    }
    out.append(*integer);
    // A quantity straight after the integer ends the number: «dois» and «milhões» give «dois
    // milhões». Without one, the fraction is required.
    if (const std::optional<std::string_view> quantity = fields.take("quantity")) {
        return out.append(" ").append(*quantity);
    }
    const std::optional<std::string_view> fraction = fields.take("fractional_part");
    if (!fraction) {
        return std::nullopt;
    }
    const common::Fields::Optional separator = fields.opt("separator");
    if (separator.error) {
        return std::nullopt;
    }
    // A `separator` field replaces the default word; it is read after `fractional_part` though
    // spoken before it.
    out.append(" ").append(separator.value ? *separator.value : spec().separator).append(" ").append(*fraction);
    // Second place for a quantity, as in «dois vírgula cinco milhões».
    if (const std::optional<std::string_view> quantity = fields.take("quantity")) {
        out.append(" ").append(*quantity);
    }
    return out;
}

std::optional<std::string> verbalize(const tag::FieldList & fields) {
    common::Fields f(fields);
    std::optional<std::string> out = numbers(f);
    if (!out || !f.at_end()) {
        return std::nullopt;
    }
    return out;
}

}  // namespace talvex_textnorm::lang::pt::verbalizers::decimal
