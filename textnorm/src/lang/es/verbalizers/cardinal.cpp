/*
 * Turns the fields of a whole number into spoken words: graphs checks the field order and builds a
 * pair, the words as given and their feminine shift, and verbalize returns the first of the two.
 */
#include "verbalizers.h"

#include "../graph_utils.h"

#include "../../common.h"

namespace talvex_textnorm::lang::es::verbalizers::cardinal {

std::optional<std::pair<std::string, std::string>> graphs(const tag::FieldList & fields) {
    common::Fields f(fields);
    std::string words;
    if (!fields.empty() && fields[0].key == "negative") {
        const std::optional<std::string_view> negative = f.take("negative");
        // A negative needs the value "true" and a field after it; otherwise the token is rejected.
        if (!negative || *negative != "true" || f.at_end()) {
            return std::nullopt;
        }
        words = "menos ";
    }
    const std::optional<std::string_view> integer = f.take("integer");
    if (!integer || !f.at_end()) {
        return std::nullopt;
    }
    words += *integer;
    // Must come before the move below, which gives the words away.
    std::string feminine = graph_utils::shift_cardinal_gender(words);
    return std::make_pair(std::move(words), std::move(feminine));
}

std::optional<std::string> verbalize(const tag::FieldList & fields) {
    std::optional<std::pair<std::string, std::string>> g = graphs(fields);
    if (!g) {
        return std::nullopt;
    }
    return std::move(g->first);
}

}  // namespace talvex_textnorm::lang::es::verbalizers::cardinal
