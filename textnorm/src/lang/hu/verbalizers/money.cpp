/*
 * Records where each known field stands, chooses one of three amount shapes from the fields
 * present, and builds the list of names that shape expects. The shapes are major currency with a
 * separate minor amount, a decimal amount of major currency, and a minor amount alone. The list
 * then serves to check completeness and, under an order mark, the field order, before the words
 * are joined.
 */
#include "money.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace talvex_textnorm::lang::hu::verbalizers::money {

namespace {

// The values index both NAMES and the position array, so this list and NAMES must keep the same
// order.
enum Name : size_t {
    NEGATIVE,
    PRESERVE_ORDER,
    INTEGER,
    FRACTION,
    QUANTITY,
    CURRENCY_MAJ,
    CURRENCY_MIN,
    PER_UNIT,
    NAME_COUNT,
};

constexpr std::array<std::string_view, NAME_COUNT> NAMES = {
    "negative", "preserve_order", "integer_part", "fractional_part",
    "quantity", "currency_maj",   "currency_min", "morphosyntactic_features",
};

std::optional<size_t> name_of(std::string_view key) {
    for (size_t k = 0; k < NAMES.size(); ++k) {
        if (NAMES[k] == key) {
            return k;
        }
    }
    return std::nullopt;
}

struct Order {
    std::array<Name, NAME_COUNT> names{};
    size_t                       size = 0;

    void add_if(bool present, Name n) {
        if (present) {
            names[size++] = n;
        }
    }
};

bool accepted(size_t name, const tag::Value & value) {
    if (name == PRESERVE_ORDER) {
        return value.kind == tag::Value::Kind::True;
    }
    if (value.kind != tag::Value::Kind::String || value.text.empty()) {
        return false;
    }
    return name != NEGATIVE || value.text == "true";
}

}  // namespace

std::optional<std::string> verbalize(const tag::FieldList & fields) {
    // Where each field stands in the token, NO_FIELD when it is absent.
    constexpr size_t               NO_FIELD = SIZE_MAX;
    std::array<size_t, NAME_COUNT> at;
    at.fill(NO_FIELD);
    for (size_t i = 0; i < fields.size(); ++i) {
        const std::optional<size_t> name = name_of(fields[i].key);
        // Unknown, repeated or unacceptable fields refuse the whole token.
        if (!name || at[*name] != NO_FIELD || !accepted(*name, fields[i].value)) {
            return std::nullopt;
        }
        at[*name] = i;
    }
    const auto has = [&at](Name n) { return at[n] != NO_FIELD; };
    // Call this only for a field that is present, since NO_FIELD is no valid index.
    const auto text = [&](Name n) { return fields[at[n]].value.text; };

    // The fields in the order the shape writes them: the sign, the shape's own fields in
    // spoken order, the order mark, the per-unit phrase.
    Order      expected;
    // A fraction counts as minor money when its unit is named, or when an order mark is present
    // and the currency stands before it. So integer, currency, fraction and mark give "öt euró
    // tíz", while integer, fraction and currency are read as a decimal.
    const bool major_and_minor = has(CURRENCY_MAJ) && has(FRACTION) && !has(QUANTITY) &&
                                 (has(CURRENCY_MIN) || (has(PRESERVE_ORDER) && at[CURRENCY_MAJ] < at[FRACTION]));
    expected.add_if(has(NEGATIVE), NEGATIVE);
    const size_t shape_first = expected.size;
    if (major_and_minor) {
        if (!has(INTEGER)) {
            return std::nullopt;
        }
        expected.add_if(true, INTEGER);
        expected.add_if(true, CURRENCY_MAJ);
        expected.add_if(true, FRACTION);
        expected.add_if(has(CURRENCY_MIN), CURRENCY_MIN);
    } else if (has(CURRENCY_MAJ)) {
        if (has(CURRENCY_MIN) || (!has(INTEGER) && !has(FRACTION))) {
            return std::nullopt;
        }
        for (Name n : {INTEGER, FRACTION, QUANTITY}) {
            expected.add_if(has(n), n);
        }
        expected.add_if(true, CURRENCY_MAJ);
    } else {
        if (!has(CURRENCY_MIN) || !has(FRACTION) || has(INTEGER) || has(QUANTITY)) {
            return std::nullopt;
        }
        expected.add_if(true, FRACTION);
        expected.add_if(true, CURRENCY_MIN);
    }
    const size_t shape_end = expected.size;
    expected.add_if(has(PRESERVE_ORDER), PRESERVE_ORDER);
    expected.add_if(has(PER_UNIT), PER_UNIT);
    // The shapes list only fields that are present, and none repeats, so equal sizes mean every
    // field has its place.
    if (expected.size != fields.size()) {
        return std::nullopt;
    }
    // Without the order mark the fields may come in any order and are still spoken in the expected
    // one.
    if (has(PRESERVE_ORDER)) {
        for (size_t i = 0; i < expected.size; ++i) {
            if (at[expected.names[i]] != i) {
                return std::nullopt;
            }
        }
    }

    std::string out = has(NEGATIVE) ? "mínusz " : "";
    // These shapes are plain joins, while the decimal shape below needs "egész" before its
    // fraction, as in "öt egész két tized euró".
    if (major_and_minor || !has(CURRENCY_MAJ)) {
        for (size_t i = shape_first; i < shape_end; ++i) {
            out.append(i > shape_first ? " " : "").append(text(expected.names[i]));
        }
    } else {
        if (has(INTEGER)) {
            out.append(text(INTEGER));
        }
        if (has(FRACTION)) {
            out.append(has(INTEGER) ? " " : "").append("egész ").append(text(FRACTION));
        }
        if (has(QUANTITY)) {
            out.append(" ").append(text(QUANTITY));
        }
        out.append(" ").append(text(CURRENCY_MAJ));
    }
    if (has(PER_UNIT)) {
        out.append(" ").append(text(PER_UNIT));
    }
    return out;
}

}  // namespace talvex_textnorm::lang::hu::verbalizers::money
