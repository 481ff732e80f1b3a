/*
 * Builds the spoken text from the fields in one fixed order, country code, number, extension,
 * joined by blanks. It gives nullopt for a missing number, an empty value or a field left over.
 */
#include "telephone.h"

#include "../../common.h"

namespace talvex_textnorm::lang::hu::verbalizers::telephone {

std::optional<std::string> verbalize(const tag::FieldList & fields) {
    common::Fields                  f(fields);
    std::optional<std::string_view> country;
    // The at_end() test stands first because fields[0] on an empty list would read out of range.
    if (!f.at_end() && fields[0].key == "country_code") {
        country = f.take("country_code");
        if (!country || country->empty()) {
            return std::nullopt;
        }
    }
    const std::optional<std::string_view> number = f.take("number_part");
    if (!number || number->empty()) {
        return std::nullopt;
    }
    const common::Fields::Optional extension = f.opt("extension");
    if (extension.error || (extension.value && extension.value->empty()) || !f.at_end()) {
        return std::nullopt;
    }
    std::string out;
    if (country) {
        out.append(*country).push_back(' ');
    }
    std::string_view digits = *number;
    // One trailing blank goes, so that an extension follows after a single blank; a lone " "
    // stays.
    if (digits.size() > 1 && digits.back() == ' ') {
        digits.remove_suffix(1);
    }
    out.append(digits);
    if (extension.value) {
        out.append(" ").append(*extension.value);
    }
    return out;
}

}  // namespace talvex_textnorm::lang::hu::verbalizers::telephone
