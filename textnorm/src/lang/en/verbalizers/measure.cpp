/*
 * Joins a number and its units in the order the fields give them: a leading dict puts the number
 * before the units, a leading units string puts it after. The inner field list is turned into
 * words by its class name, and the shape of the outer list is checked around that. A list that
 * fits no accepted shape yields nothing.
 */
#include "measure.h"

#include "../../common.h"
#include "decimal.h"
#include "verbalize_final.h"

namespace talvex_textnorm::lang::en::verbalizers::measure {

namespace {

bool is_string(const tag::Field & field) {
    return field.value.kind == tag::Value::Kind::String;
}

bool is_dict(const tag::Field & field) {
    return field.value.kind == tag::Value::Kind::Dict;
}

// Every field after the second is `preserve_order` true.
bool trailing_preserve_order(const tag::FieldList & fields) {
    // A list of two fields or fewer passes, as there is nothing to check.
    for (size_t i = 2; i < fields.size(); ++i) {
        if (fields[i].key != "preserve_order" || fields[i].value.kind != tag::Value::Kind::True) {
            return false;
        }
    }
    return true;
}

// The cursor comes by reference, so its position is tested after the reading passed as text has
// consumed its fields. Leftover fields void the result.
std::optional<std::string> all_of(std::optional<std::string> text, const common::Fields & f) {
    return text && f.at_end() ? text : std::nullopt;
}

}  // namespace

std::optional<std::string> number(std::string_view class_name, const tag::FieldList & fields, bool fractions) {
    common::Fields f(fields);
    if (class_name == "decimal") {
        return all_of(decimal::numbers(f), f);
    }
    if (class_name == "cardinal") {
        // The raw list is handed over instead of the cursor, so the end check of the other two
        // classes is not applied here.
        return verbalize_final::cardinal(fields);
    }
    if (class_name == "fraction" && fractions) {
        return all_of(decimal::fraction_graph(f), f);
    }
    return std::nullopt;
}

std::optional<std::string_view> unit_ok(std::string_view units) {
    if (units.empty() || units == "math" || units == "address") {
        return std::nullopt;
    }
    return units;
}

std::optional<std::string> measure(const tag::FieldList & fields) {
    if (fields.empty()) {
        return std::nullopt;
    }
    const tag::Field & first = fields[0];
    if (is_dict(first)) {
        if (fields.size() < 2 || fields[1].key != "units" || !is_string(fields[1])) {
            return std::nullopt;
        }
        const std::string_view units = fields[1].value.text;
        const tag::FieldList & inner = first.value.dict;
        // A cardinal holding just "-" carries no number, and the unit is said alone: "-" with
        // "kilograms" gives "kilograms". Among the shapes that start with a dict, only this one
        // may be followed by a preserve_order field.
        if (first.key == "cardinal" && inner.size() == 1 && inner[0].key == "integer" && is_string(inner[0]) &&
            inner[0].value.text == "-" && trailing_preserve_order(fields) && fields.size() <= 3) {
            const auto u = unit_ok(units);
            return u ? std::optional<std::string>(std::string(*u)) : std::nullopt;
        }
        const auto u = unit_ok(units);
        // Exactly two fields are accepted here, and only this order lets a fraction through.
        const auto n = fields.size() == 2 && u ? number(first.key, inner, true) : std::nullopt;
        return n ? std::optional<std::string>(*n + " " + std::string(*u)) : std::nullopt;
    }
    if (first.key != "units" || !is_string(first)) {
        return std::nullopt;
    }
    if (fields.size() < 2 || fields.size() > 3 || !is_dict(fields[1]) || !trailing_preserve_order(fields)) {
        return std::nullopt;
    }
    const std::string_view units = first.value.text;
    // These two markers are not spoken: the cardinal's words are the whole text, and other number
    // classes are refused.
    if (units == "math" || units == "address") {
        return fields[1].key == "cardinal" ? number("cardinal", fields[1].value.dict, false) : std::nullopt;
    }
    const auto n = units.empty() ? std::nullopt : number(fields[1].key, fields[1].value.dict, false);
    return n ? std::optional<std::string>(std::string(units) + " " + *n) : std::nullopt;
}

}  // namespace talvex_textnorm::lang::en::verbalizers::measure
