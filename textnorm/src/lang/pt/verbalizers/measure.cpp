#include "measure.h"

#include "cardinal.h"
#include "decimal.h"
#include "fraction.h"

namespace talvex_textnorm::lang::pt::verbalizers::measure {

namespace {

// A reader of a number's fields; the cursor stays after what it read.
template <class Read>
std::optional<std::string> whole(const tag::FieldList & fields, Read && read) {
    common::Fields f(fields);
    std::optional<std::string> out = read(f);
    return out && f.at_end() ? out : std::nullopt;
}

}  // namespace

std::optional<std::string> verbalize(const tag::FieldList & fields) {
    if (fields.empty()) {
        return std::nullopt;
    }
    common::Fields f(fields);
    std::optional<std::string> number;
    std::optional<std::string_view> units;
    if (const tag::FieldList * d = f.dict("decimal")) {
        number = whole(*d, [](common::Fields & c) { return decimal::numbers(c); });
        units = number ? f.take("units") : std::nullopt;
    } else if (const tag::FieldList * fr = f.dict("fraction")) {
        number = whole(*fr, [](common::Fields & c) { return fraction::inner(c); });
        units = number ? f.take("units") : std::nullopt;
    } else if (const tag::FieldList * c = f.dict("cardinal")) {
        units = f.take("units");
        const bool feminine = units && (*units == "hora" || *units == "horas");
        number =
            units ? whole(*c, [feminine](common::Fields & k) { return cardinal::number(k, feminine); }) : std::nullopt;
    }
    if (!number || !units) {
        return std::nullopt;
    }
    f.preserve_order();
    if (!f.at_end()) {
        return std::nullopt;
    }
    return *number + " " + std::string(*units);
}

}  // namespace talvex_textnorm::lang::pt::verbalizers::measure
