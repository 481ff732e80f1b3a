/*
 * Speaks an amount in one of three shapes, told apart by the first field: a nested decimal with
 * its currency, a whole part with the major currency and perhaps a minor part, or a minor part
 * alone. Fields are consumed in order, and a shape whose first field was taken must fit to the
 * end, or the result is none.
 */
#include "money.h"

#include "decimal.h"
#include "tail.h"

namespace talvex_textnorm::lang::de::verbalizers::money {

namespace {

std::string joined(std::initializer_list<std::string_view> parts) {
    std::string out;
    for (std::string_view p : parts) {
        if (!out.empty()) {
            out.push_back(' ');
        }
        out += p;
    }
    return out;
}

}  // namespace

std::optional<Reading> verbalize(const tag::FieldList & fields) {
    common::Fields f(fields);
    if (const tag::FieldList * dec = f.dict("decimal")) {
        const std::optional<Reading> number = decimal::verbalize(*dec);
        const std::optional<std::string_view> major = f.take("currency_maj");
        if (!number || !major || !f.at_end()) {
            return std::nullopt;
        }
        return Reading{joined({number->text, *major}), 0};
    }
    const std::optional<std::string_view> integer = f.take("integer_part");
    if (integer) {
        const std::optional<std::string_view> major = f.take("currency_maj");
        if (!major) {
            return std::nullopt;
        }
        if (f.at_end()) {
            return Reading{joined({*integer, *major}), 0};
        }
        const std::optional<std::string_view> fractional = f.take("fractional_part");
        const common::Fields::Optional minor = f.opt("currency_min");
        // The shape with a minor part must close with an order mark, while the minor currency's
        // name may be absent, as in zwei euro fünfzig.
        if (!fractional || minor.error || !f.preserve_order() || !f.at_end()) {
            return std::nullopt;
        }
        return Reading{minor.value ? joined({*integer, *major, *fractional, *minor.value})
                                   : joined({*integer, *major, *fractional}),
                       0};
    }
    const std::optional<std::string_view> fractional = f.take("fractional_part");
    // minor is looked for only after a fractional part, so the one test of it below covers both.
    const std::optional<std::string_view> minor = fractional ? f.take("currency_min") : std::nullopt;
    if (!minor || !f.preserve_order() || !f.at_end()) {
        return std::nullopt;
    }
    return Reading{joined({*fractional, *minor}), 0};
}

}  // namespace talvex_textnorm::lang::de::verbalizers::money
