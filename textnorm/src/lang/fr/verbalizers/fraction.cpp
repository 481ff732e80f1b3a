/*
 * Turns the fields of a tagged fraction into words by collecting wordings with costs and taking
 * the cheapest. The denominator goes through ordinal::outputs, each form may gain an irregular
 * substitute, and ordinal::best picks among the finished phrases. Fields must come in the order in
 * which they are taken, with none left over, or there is no result.
 */
#include "fraction.h"

#include "ordinal.h"

#include "../../common.h"

namespace talvex_textnorm::lang::fr::verbalizers::fraction {

namespace {

const text::Table & irregular_denominators() {
    static const text::Table IRREGULAR_DENOMINATORS =
        common::embedded_table("fr-fraction-irregular-denominators.tsv");
    return IRREGULAR_DENOMINATORS;
}

constexpr std::string_view ONE_HALF = "et un demi";

}  // namespace

std::optional<std::string> verbalize(const tag::FieldList & fields) {
    common::Fields cursor(fields);
    std::string prefix;
    if (!cursor.at_end() && fields[cursor.position()].key == "negative") {
        // The sign field may be absent, but a value other than "true" rejects the whole fraction.
        if (cursor.take("negative") != std::optional<std::string_view>("true")) {
            return std::nullopt;
        }
        prefix = "moins ";
    }
    if (!cursor.at_end() && fields[cursor.position()].key == "integer_part") {
        const std::optional<std::string_view> whole = cursor.take("integer_part");
        if (!whole) {
            return std::nullopt;
        }
        prefix.append(*whole).append(" et ");
    }
    const std::optional<std::string_view> numerator = cursor.take("numerator");
    const std::optional<std::string_view> denominator = numerator ? cursor.take("denominator") : std::nullopt;
    const std::optional<std::string_view> features =
        denominator ? cursor.take("morphosyntactic_features") : std::nullopt;
    if (!features || !cursor.at_end()) {
        return std::nullopt;
    }
    // These two features bypass the ordinals: the denominator is said as it stands, after a blank
    // or after "sur".
    if (*features == "season" || *features == "sur") {
        return prefix.append(*numerator).append(*features == "sur" ? " sur " : " ").append(*denominator);
    }
    std::vector<ordinal::Form> denominators;
    for (const ordinal::Form & form : ordinal::outputs(*denominator, *features)) {
        for (const text::Row & row : irregular_denominators().exact(form.text)) {
            // The discount of 10000 puts a table word ahead of the ordinal it replaces, unless the
            // row's own weight uses it up.
            denominators.push_back({row.value, form.cost - 10000 + row.weight});
        }
        denominators.push_back(form);
    }
    std::vector<ordinal::Form> wordings;
    for (const ordinal::Form & d : denominators) {
        std::string t = prefix;
        t.append(*numerator).append(" ").append(d.text);
        // "deux et un demi" also yields "deux et demi", 10000 cheaper. The phrase is 10 bytes
        // long, so the size test keeps the subtraction from wrapping.
        if (t.size() >= 10 && t.compare(t.size() - ONE_HALF.size(), ONE_HALF.size(), ONE_HALF) == 0) {
            wordings.push_back({t.substr(0, t.size() - ONE_HALF.size()) + "et demi", d.cost - 10000});
        }
        wordings.push_back({std::move(t), d.cost});
    }
    return ordinal::best(wordings);
}

}  // namespace talvex_textnorm::lang::fr::verbalizers::fraction
