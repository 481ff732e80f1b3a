/*
 * Passes the text of a single non-empty string field `integer` through unchanged; any other field
 * list, extra fields included, gives nothing.
 */
#include "ordinal.h"

namespace talvex_textnorm::lang::hu::verbalizers::ordinal {

std::optional<std::string> verbalize(const tag::FieldList & fields) {
    if (fields.size() != 1 || fields[0].key != "integer" || fields[0].value.kind != tag::Value::Kind::String ||
        fields[0].value.text.empty()) {
        return std::nullopt;
    }
    return std::string(fields[0].value.text);
}

}  // namespace talvex_textnorm::lang::hu::verbalizers::ordinal
