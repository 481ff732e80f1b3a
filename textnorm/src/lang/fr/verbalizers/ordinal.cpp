/*
 * Builds ordinals from cardinal words and an ending, with a table of irregular words tried before
 * the regular rule. `outputs` returns the possible forms with their costs, `best` reduces them to
 * one text, and `verbalize` joins the two for tagged fields. An empty list of forms becomes an
 * empty result.
 */
#include "ordinal.h"

#include "../../common.h"

namespace talvex_textnorm::lang::fr::verbalizers::ordinal {

namespace {

const text::Table & irregular() {
    static const text::Table IRREGULAR = common::embedded_table("fr-ordinal-irregular.tsv");
    return IRREGULAR;
}

bool ends_with(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

}  // namespace

std::vector<Form> outputs(std::string_view integer, std::string_view features) {
    // A row applies to the whole words or to the last word after a blank; a last word
    // joined by a hyphen takes the row only when no such form exists (vingt-quatrième).
    std::vector<Form> irregular_forms;
    // The blank is tried first, and the hyphen pass runs only if the blank pass found nothing.
    for (char join : {' ', '-'}) {
        for (const text::Row & row : irregular().rows) {
            if (!ends_with(integer, row.key)) {
                continue;
            }
            const size_t before = integer.size() - row.key.size();
            // `before` counts the bytes ahead of the matched key. It must be 0, or at least 2 so
            // that something stands before the joining character; a key that matches the mere end
            // of a longer word is refused.
            if ((before == 0 && join == ' ') || (before >= 2 && integer[before - 1] == join)) {
                irregular_forms.push_back({std::string(integer.substr(0, before)) + row.value, row.weight});
            }
        }
        if (!irregular_forms.empty()) {
            break;
        }
    }
    if (!irregular_forms.empty()) {
        if (features == "ième") {
            return irregular_forms;
        }
        if (features == "ièmes") {
            for (Form & form : irregular_forms) {
                form.text.push_back('s');
            }
            return irregular_forms;
        }
        // Irregular words take only the two endings above, and another feature gives no form
        // instead of falling through to the regular rule.
        return {};
    }
    std::vector<Form> forms;
    // Without a feature there is no ending to add, so no form results.
    if (!features.empty()) {
        // The plural "s" of quatre-vingts goes before an ending (quatre-vingtième).
        const std::string_view stem = ends_with(integer, "-vingts") ? integer.substr(0, integer.size() - 1) : integer;
        forms.push_back({std::string(stem) + std::string(features), 0});
        // For "un" with "ième", "unième" costs 0 and "premier" costs -100, so `best` picks
        // "premier". Other endings are joined to "prem" unchanged.
        if (integer == "un") {
            // 1e and 1° are 1er: premier, not premième.
            const std::string_view ending = features == "ième" ? "ier" : features == "ièmes" ? "iers" : features;
            forms.push_back({"prem" + std::string(ending), -100});
        }
    }
    return forms;
}

std::optional<std::string> best(const std::vector<Form> & forms) {
    const Form * cheapest = nullptr;
    for (const Form & form : forms) {
        if (cheapest == nullptr || form.cost < cheapest->cost) {
            cheapest = &form;
        }
    }
    if (cheapest == nullptr) {
        return std::nullopt;
    }
    return cheapest->text;
}

std::optional<std::string> verbalize(const tag::FieldList & fields) {
    common::Fields cursor(fields);
    const std::optional<std::string_view> integer = cursor.take("integer");
    const std::optional<std::string_view> features = integer ? cursor.take("morphosyntactic_features") : std::nullopt;
    // A missing field or one left over rejects the whole token.
    if (!features || !cursor.at_end()) {
        return std::nullopt;
    }
    return best(outputs(*integer, *features));
}

}  // namespace talvex_textnorm::lang::fr::verbalizers::ordinal
