/*
 * Joins the country code, the number and the extension with single blanks, in that field order.
 * Only the number is required, and any field left over refuses the token.
 */
#include "telephone.h"

#include "../../common.h"

namespace talvex_textnorm::lang::en::verbalizers::telephone {

std::optional<std::string> telephone(const tag::FieldList & fields) {
    common::Fields f(fields);
    std::string text;
    if (!fields.empty() && fields[0].key == "country_code") {
        const std::optional<std::string_view> code = f.take("country_code");
        // A country code with nothing after it is not a telephone number.
        if (!code || code->empty() || f.at_end()) {
            return std::nullopt;
        }
        text.append(*code).push_back(' ');
    }
    std::optional<std::string_view> number = f.take("number_part");
    if (!number || number->empty()) {
        return std::nullopt;
    }
    // One trailing blank is removed so that it does not double the one before the extension: "one
    // two " with "five" gives "one two five".
    if (number->size() > 1 && number->back() == ' ') {
        number->remove_suffix(1);
    }
    text.append(*number);
    // The end test has to come first, since the position is a valid index only while fields
    // remain.
    if (!f.at_end() && fields[f.position()].key == "extension") {
        const std::optional<std::string_view> extension = f.take("extension");
        if (!extension || extension->empty()) {
            return std::nullopt;
        }
        text.append(" ").append(*extension);
    }
    if (!f.at_end()) {
        return std::nullopt;
    }
    return text;
}

}  // namespace talvex_textnorm::lang::en::verbalizers::telephone
