/*
 * Reads the fraction fields in a fixed order and joins their words in the way the morphosyntactic
 * feature asks for. The reading itself leaves the cursor after the last field it took, so that the
 * measure verbalizer can use it on a nested dict; verbalize adds the check that nothing is left
 * over. The connecting words come from a table loaded once, with a built-in fallback for each.
 */
#include "fraction.h"

#include "mod.h"

namespace talvex_textnorm::lang::pt::verbalizers::fraction {

namespace {

struct Spec {
    std::string connector;
    std::string minus;
    std::string plural_suffix;
    std::string avos_suffix;
    std::string avos_between;
    std::string slash;
};

const Spec & spec() {
    // Words are trimmed because inner puts its own spaces around them. The plural suffix is kept
    // as it stands, since it is glued straight to the denominator.
    static const Spec SPEC = [] {
        const graph_utils::Rows rows = common::embedded_rows("pt-fraction-specials.tsv");
        return Spec{spec_word(rows, "connector", " e ", true, true), spec_word(rows, "minus", "menos ", false, true),
                    spec_word(rows, "plural_suffix", "s", false, false),
                    spec_word(rows, "avos_suffix", " avos", true, true),
                    spec_word(rows, "avos_between", "", true, true), spec_word(rows, "slash", " barra ", true, true)};
    }();
    return SPEC;
}

}  // namespace

std::optional<std::string> inner(common::Fields & fields) {
    const Spec & s = spec();
    std::string out;
    const common::Fields::Optional negative = fields.opt("negative");
    // The sign may be absent, but when present it must be exactly "true"; another value rejects
    // the whole fraction.
    if (negative.error || (negative.value && *negative.value != "true")) {
        return std::nullopt;
    }
    if (negative.value) {
        out.append(s.minus).append(" ");
    }
    const common::Fields::Optional whole = fields.opt("integer_part");
    if (whole.error) {
        return std::nullopt;
    }
    if (whole.value) {
        out.append(*whole.value).append(" ").append(s.connector).append("  ");
    }
    const std::optional<std::string_view> numerator = fields.take("numerator");
    // Each take runs only if the one before it succeeded, so a missing field stops the chain and
    // leaves `feature` empty.
    const std::optional<std::string_view> denominator = numerator ? fields.take("denominator") : std::nullopt;
    const std::optional<std::string_view> feature =
        denominator ? fields.take("morphosyntactic_features") : std::nullopt;
    if (!feature) {
        return std::nullopt;
    }
    // A whole number and a half: um e meio.
    if (whole.value && *feature == "ordinal" && *numerator == "um" && *denominator == "meio") {
        return out.append(*denominator);
    }
    out.append(*numerator);
    if (*feature == "avos") {
        out.append(" ");
        // An empty middle word is skipped together with its space, which gives «cinco onze avos»
        // for «cinco» and «onze».
        if (!s.avos_between.empty()) {
            out.append(s.avos_between).append(" ");
        }
        return out.append(*denominator).append(" ").append(s.avos_suffix);
    }
    if (*feature == "season") {
        return out.append(" ").append(*denominator);
    }
    if (*feature == "por") {
        return out.append(" por ").append(*denominator);
    }
    if (*feature == "de") {
        return out.append(" de ").append(*denominator);
    }
    if (*feature == "slash") {
        return out.append(" ").append(s.slash).append(" ").append(*denominator);
    }
    if (*feature == "ordinal") {
        out.append(" ").append(*denominator);
        // The denominator arrives in the singular: «três» and «quarto» give «três quartos», «um»
        // and «quarto» stay «um quarto».
        if (*numerator != "um") {
            out.append(s.plural_suffix);
        }
        return out;
    }
    // An unknown feature fails instead of falling back to a default wording.
    return std::nullopt;
}

std::optional<std::string> verbalize(const tag::FieldList & fields) {
    common::Fields f(fields);
    std::optional<std::string> out = inner(f);
    if (!out || !f.at_end()) {
        return std::nullopt;
    }
    return out;
}

}  // namespace talvex_textnorm::lang::pt::verbalizers::fraction
