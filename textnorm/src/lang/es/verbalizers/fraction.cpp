/*
 * Speaks a fraction, with an optional minus and whole part. outputs reads the fields in a fixed
 * order and lists the possible forms, the one with "media" or "medias", if present, last; an empty
 * list means the fields do not fit. merge welds a denominator of several words into one. verbalize
 * asks outputs for the feminine list first and turns to the masculine one when no feminine rule
 * applies.
 */
#include "verbalizers.h"

#include "../graph_utils.h"

#include "../../common.h"

#include <array>
#include <vector>

namespace talvex_textnorm::lang::es::verbalizers::fraction {

using graph_utils::ends_with;

std::vector<std::string> outputs(const tag::FieldList & fields, bool feminine) {
    common::Fields f(fields);
    bool negative = false;
    if (!fields.empty() && fields[0].key == "negative") {
        const std::optional<std::string_view> value = f.take("negative");
        if (!value || *value != "true") {
            return {};
        }
        negative = true;
    }
    const common::Fields::Optional integer = f.opt("integer_part");
    // When the whole part is in error, numerator and denominator are left empty, so the single
    // check below rejects the token.
    const std::optional<std::string_view> numerator = integer.error ? std::nullopt : f.take("numerator");
    const std::optional<std::string_view> denominator = numerator ? f.take("denominator") : std::nullopt;
    const common::Fields::Optional feature = f.opt("morphosyntactic_features");
    const common::Fields::Optional gender = f.opt("gender");
    if (!denominator || feature.error || gender.error || !f.at_end()) {
        return {};
    }
    std::string prefix = negative ? "menos " : "";
    if (integer.value) {
        // The whole part is said in full before "y": "un" gives "uno y medio", or "una y media" in
        // the feminine.
        std::string whole = graph_utils::strip_cardinal_apocope(*integer.value);
        prefix += feminine ? graph_utils::shift_cardinal_gender(whole) : whole;
        prefix += " y ";
    }
    std::vector<std::string> forms;
    if (!feature.value || *feature.value == "slash" || *feature.value == "season") {
        // Numerator "tres" and denominator "cuatro" give "tres sobre cuatro" without a feature,
        // "tres barra cuatro" with slash and "tres cuatro" with season.
        const char * join = !feature.value ? " sobre " : *feature.value == "slash" ? " barra " : " ";
        forms.push_back(graph_utils::strip_cardinal_apocope(*numerator) + join +
                        graph_utils::strip_cardinal_apocope(*denominator));
    } else {
        std::string d(*denominator);
        if (*feature.value == "add_root") {
            // The blank is removed by merge: "once" becomes "once avo" and then "onceavo".
            d += " avo";
        } else if (*feature.value != "ordinal") {
            return {};
        }
        if (*numerator == "un") {
            std::string form = "un " + merge(d);
            // One half drops its numerator: "medio", not "un medio".
            forms.push_back(form == "un medio" ? "medio" : form);
            if (feminine && d == "medio") {
                forms.push_back("media");
            }
        } else {
            forms.push_back(std::string(*numerator) + " " + merge(d) + "s");
            if (feminine && d + "s" == "medios") {
                forms.push_back(graph_utils::shift_cardinal_gender(*numerator) + " medias");
            }
        }
    }
    for (std::string & form : forms) {
        form.insert(0, prefix);
    }
    return forms;
}

std::string merge(std::string_view denominator) {
    std::string s(denominator);
    // With "avo" added, "treinta y dos avo" turns into "treintaidos avo" here and "treintaidosavo"
    // after the squeeze.
    for (size_t at = s.find(" y "); at != std::string::npos; at = s.find(" y ", at + 1)) {
        s.replace(at, 3, "i");
    }
    std::string squeezed;
    for (size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '\t' || c == '\n' || c == '\r' || c == ' ') {
            continue;
        }
        if (c == '\xC2' && i + 1 < s.size() && s[i + 1] == '\xA0') {
            ++i;
            continue;
        }
        squeezed.push_back(c);
    }
    static const std::array<std::pair<std::string_view, char>, 5> ACCENTS = {
        {{"\xC3\xA1", 'a'}, {"\xC3\xA9", 'e'}, {"\xC3\xAD", 'i'}, {"\xC3\xB3", 'o'}, {"\xC3\xBA", 'u'}}};
    std::string plain;
    for (size_t i = 0; i < squeezed.size();) {
        bool replaced = false;
        for (const auto & [accented, vowel] : ACCENTS) {
            if (squeezed.compare(i, accented.size(), accented) != 0) {
                continue;
            }
            // An accent goes only when one of the endings stands somewhere after it:
            // "veintidósavo" becomes "veintidosavo", but "vigésimo" keeps its accent, as the
            // search starts behind the é.
            const std::string_view after = std::string_view(squeezed).substr(i + accented.size());
            for (std::string_view ending : {"avo", "ava", "\xC3\xA9simo", "\xC3\xA9sima"}) {
                replaced = replaced || after.find(ending) != std::string_view::npos;
            }
            if (replaced) {
                plain.push_back(vowel);
                i += accented.size();
            }
            break;
        }
        if (!replaced) {
            plain.push_back(squeezed[i]);
            ++i;
        }
    }
    std::string out;
    for (char c : plain) {
        // Closes a doubled o or a where the parts meet: "treintaavo" becomes "treintavo".
        if ((c == 'o' || c == 'a') && !out.empty() && out.back() == c) {
            continue;
        }
        out.push_back(c);
    }
    return out;
}

std::optional<std::string> verbalize(const tag::FieldList & fields) {
    const std::vector<std::string> fem = outputs(fields, true);
    // Before a feminine noun: media taza, una y media tazas.
    if (!fem.empty() && !fields.empty() && fields.back().key == "gender") {
        // The feminine half, if there is one, was added last, so back() finds it.
        return ends_with(fem.back(), "media") || ends_with(fem.back(), "medias") ? fem.back() : fem.front();
    }
    for (const tag::Field & field : fields) {
        const std::optional<std::string_view> n = field.key == "numerator" ? common::str_value(field.value) : std::nullopt;
        // "un" and "veintiún" alike: a numerator ending in the short one.
        if (!n || n->size() <= 1 || !(ends_with(*n, "un") || ends_with(*n, "\xC3\xBAn"))) {
            continue;
        }
        // For "veintiún" over "medio" the form with "medias" is taken even without a gender field.
        // Plain "un" offers "media", which does not match, and falls through to the masculine
        // "medio".
        for (const std::string & form : fem) {
            if (ends_with(form, "medias")) {
                return form;
            }
        }
    }
    const std::vector<std::string> masc = outputs(fields, false);
    if (!masc.empty()) {
        return masc.front();
    }
    if (!fem.empty()) {
        return fem.front();
    }
    return std::nullopt;
}

}  // namespace talvex_textnorm::lang::es::verbalizers::fraction
