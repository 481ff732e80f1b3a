/*
 * Joins the optional country code, the number and the optional extension with single spaces, and
 * gives no result if a field is out of place or left over.
 */
#include "telephone.h"

namespace talvex_textnorm::lang::pt::verbalizers::telephone {

std::optional<std::string> verbalize(const tag::FieldList & fields) {
    common::Fields f(fields);
    const common::Fields::Optional country = f.opt("country_code");
    const std::optional<std::string_view> number = country.error ? std::nullopt : f.take("number_part");
    if (!number) {
        return std::nullopt;
    }
    const common::Fields::Optional extension = f.opt("extension");
    if (extension.error || !f.at_end()) {
        return std::nullopt;
    }
    std::string out;
    if (country.value) {
        out.append(*country.value).push_back(' ');
    }
    std::string_view digits = *number;
    // One space at the end of the number is dropped, since the extension brings its own and the
    // phrase must not end in one.
    if (!digits.empty() && digits.back() == ' ') {
        digits.remove_suffix(1);
    }
    out.append(digits);
    if (extension.value) {
        out.append(" ").append(*extension.value);
    }
    return out;
}

}  // namespace talvex_textnorm::lang::pt::verbalizers::telephone
