/*
 * Joins a number and its unit in whichever order the fields come. One index, passed from the first
 * reader to the second, moves only when a field has been accepted, so the final test that it has
 * reached the end also refuses extra fields.
 */
#include "measure.h"

#include "cardinal.h"
#include "decimal.h"

#include "../taggers/cardinal.h"

#include "../mod.h"

namespace talvex_textnorm::lang::it::verbalizers::measure {

namespace {

// The unit text at `at` (an empty value is an empty unit).
std::optional<std::string> unit(const tag::FieldList & fields, size_t & at) {
    if (at >= fields.size() || fields[at].key != "units") {
        return std::nullopt;
    }
    const tag::Value & value = fields[at].value;
    if (value.kind == tag::Value::Kind::None) {
        ++at;
        return std::string();
    }
    const std::optional<std::string_view> text = common::str_value(value);
    if (!text) {
        return std::nullopt;
    }
    ++at;
    return std::string(*text);
}

std::optional<std::string> number(const tag::FieldList & fields, size_t & at) {
    if (at >= fields.size() || fields[at].value.kind != tag::Value::Kind::Dict) {
        return std::nullopt;
    }
    common::Fields inner(fields[at].value.dict);
    // A key other than decimal or cardinal leaves this empty, and the measure is refused.
    std::optional<std::string> text;
    if (fields[at].key == "decimal") {
        text = decimal::verbalize(inner);
    } else if (fields[at].key == "cardinal") {
        text = cardinal::verbalize(inner);
    }
    if (text) {
        ++at;
    }
    return text;
}

}  // namespace

std::optional<std::string> verbalize(const tag::FieldList & fields) {
    size_t at = 0;
    const bool unit_first = !fields.empty() && fields[0].key == "units";
    std::optional<std::string> first = unit_first ? unit(fields, at) : number(fields, at);
    // The second reader starts at the index the first one left, so it must run after it, and it is
    // not tried when the first failed.
    std::optional<std::string> second = !first ? std::nullopt : unit_first ? number(fields, at) : unit(fields, at);
    if (!second) {
        return std::nullopt;
    }
    // The marker adds no words. It is stepped over only when its value is True; otherwise the end
    // test below fails.
    if (at < fields.size() && fields[at].key == "preserve_order" && fields[at].value.kind == tag::Value::Kind::True) {
        ++at;
    }
    if (at != fields.size()) {
        return std::nullopt;
    }
    // Round millions take "di" before the unit: tre milioni di chilometri.
    return *first + (!unit_first && taggers::cardinal::ends_in_scale(*first) ? " di " : " ") + *second;
}

}  // namespace talvex_textnorm::lang::it::verbalizers::measure
