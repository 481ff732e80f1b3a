/*
 * Walks the fields once, keeping the units and the words of the nested number, and joins the two
 * in the order they were met; without both of them the token is refused.
 */
#include "measure.h"

#include "cardinal.h"
#include "decimal.h"
#include "fraction.h"

namespace talvex_textnorm::lang::hu::verbalizers::measure {

std::optional<std::string> verbalize(const tag::FieldList & fields) {
    using Verbalizer = std::optional<std::string> (*)(const tag::FieldList &);
    std::optional<std::string> number;
    std::optional<std::string> units;
    bool                       units_first = false;
    for (const tag::Field & f : fields) {
        const bool nested = f.value.kind == tag::Value::Kind::Dict;
        Verbalizer verbalize_number = nullptr;
        if (f.key == "units" && f.value.kind == tag::Value::Kind::String) {
            units = std::string(f.value.text);
            // Set when units are met before any number and never cleared, so a number that follows
            // is spoken after them.
            units_first = units_first || !number;
        } else if (f.key == "decimal" && nested) {
            verbalize_number = decimal::verbalize;
        } else if (f.key == "cardinal" && nested) {
            verbalize_number = cardinal::verbalize;
        } else if (f.key == "fraction" && nested) {
            verbalize_number = fraction::verbalize;
        } else if (!(f.key == "preserve_order" && f.value.kind == tag::Value::Kind::True)) {
            return std::nullopt;
        }
        if (verbalize_number != nullptr) {
            // A refused number leaves this empty, and the check after the loop then refuses the
            // measure unless a later number field fills it.
            number = verbalize_number(f.value.dict);
        }
    }
    if (!number || !units) {
        return std::nullopt;
    }
    return units_first ? *units + " " + *number : *number + " " + *units;
}

}  // namespace talvex_textnorm::lang::hu::verbalizers::measure
