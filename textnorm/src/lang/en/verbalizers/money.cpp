/*
 * Speaks an amount of money, trying two shapes in turn. The first pairs whole and minor amounts
 * with their own currency words; if it does not fit, the same fields are read again as a decimal
 * number followed by the major currency. A per-unit phrase in the last field is split off
 * beforehand and appended afterwards.
 */
#include "money.h"

#include "../../common.h"
#include "../tables.h"
#include "decimal.h"
#include "non_empty.h"

namespace talvex_textnorm::lang::en::verbalizers::money {

namespace {

const text::Table & PER_UNITS() {
    return table("en-money-per-units.tsv");
}

// The phrase has to equal a row's value in full; the row's key plays no part.
bool is_per_unit(std::string_view phrase) {
    for (const text::Row & row : PER_UNITS().rows) {
        if (row.value == phrase) {
            return true;
        }
    }
    return false;
}

std::string joined(std::initializer_list<std::string_view> words) {
    std::string out;
    for (std::string_view w : words) {
        if (!out.empty()) {
            out.push_back(' ');
        }
        out.append(w);
    }
    return out;
}

// The first two keys choose the shape: an integer part directly followed by its major currency, or
// a minor amount alone. Anything else leaves text empty, and the caller goes on to the decimal
// reading.
std::optional<std::string> structured(const tag::FieldList & fields) {
    if (fields.size() < 2) {
        return std::nullopt;
    }
    common::Fields f(fields);
    std::optional<std::string> text;
    if (fields[0].key == "integer_part" && fields[1].key == "currency_maj") {
        const auto integer = non_empty(f.take("integer_part"));
        const auto major = non_empty(f.take("currency_maj"));
        if (!integer || !major) {
            return std::nullopt;
        }
        // Two fields have been taken by now, so not being at the end means that fields[2] exists.
        // Once a fractional part is present its minor currency is required: "five", "dollars",
        // "twenty" without "cents" is refused.
        if (!f.at_end() && fields[2].key == "fractional_part") {
            const auto fraction = non_empty(f.take("fractional_part"));
            const auto minor = fraction ? non_empty(f.take("currency_min")) : std::nullopt;
            if (!minor) {
                return std::nullopt;
            }
            f.preserve_order();
            text = joined({*integer, *major, *fraction, *minor});
        } else {
            text = joined({*integer, *major});
        }
    } else if (fields[0].key == "fractional_part" && fields[1].key == "currency_min") {
        const auto fraction = non_empty(f.take("fractional_part"));
        const auto minor = non_empty(f.take("currency_min"));
        if (!fraction || !minor) {
            return std::nullopt;
        }
        f.preserve_order();
        text = joined({*fraction, *minor});
    }
    return f.at_end() ? text : std::nullopt;
}

}  // namespace

std::optional<std::string> body(const tag::FieldList & fields) {
    if (std::optional<std::string> text = structured(fields)) {
        return text;
    }
    // A fresh cursor is needed because the first attempt may have consumed fields from its own
    // before giving up.
    common::Fields f(fields);
    const std::optional<std::string> number = decimal::numbers(f);
    if (!number) {
        return std::nullopt;
    }
    const auto major = non_empty(f.take("currency_maj"));
    if (!major || !f.at_end()) {
        return std::nullopt;
    }
    return joined({*number, *major});
}

std::optional<std::string> money(const tag::FieldList & fields) {
    if (!fields.empty() && fields.back().key == "morphosyntactic_features") {
        // An unknown phrase refuses the whole token instead of being dropped from the speech.
        const std::optional<std::string_view> phrase = common::str_value(fields.back().value);
        if (!phrase || !is_per_unit(*phrase)) {
            return std::nullopt;
        }
        // The amount is read from a copy without the last field, since both readings demand that
        // every field be used up.
        const std::optional<std::string> amount = body(tag::FieldList(fields.begin(), fields.end() - 1));
        if (!amount) {
            return std::nullopt;
        }
        return *amount + " " + std::string(*phrase);
    }
    return body(fields);
}

}  // namespace talvex_textnorm::lang::en::verbalizers::money
