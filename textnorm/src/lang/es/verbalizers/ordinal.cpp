/*
 * Speaks an ordinal by bending its masculine words to the gender or short form named in the token,
 * which must hold the integer, then its feature, and nothing more.
 */
#include "verbalizers.h"

#include "../graph_utils.h"

#include "../../common.h"

namespace talvex_textnorm::lang::es::verbalizers::ordinal {

namespace {

// `from` must not be empty, or find would match without end. The search goes on after the inserted
// text, so a replacement is not itself replaced.
void replace_all(std::string & s, std::string_view from, std::string_view to) {
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) {
        s.replace(at, from.size(), to);
    }
}

}  // namespace

std::optional<std::string> verbalize(const tag::FieldList & fields) {
    common::Fields f(fields);
    const std::optional<std::string_view> integer = f.take("integer");
    const std::optional<std::string_view> feature = integer ? f.take("morphosyntactic_features") : std::nullopt;
    if (!feature || !f.at_end()) {
        return std::nullopt;
    }
    std::string words(*integer);
    if (*feature == "gender_masc") {
        return words;
    }
    if (*feature == "gender_fem") {
        // Each word ending in "o" changes, not just the last: "vigésimo primero" gives "vigésima
        // primera".
        for (size_t i = 0; i < words.size(); ++i) {
            if (words[i] == 'o' && (i + 1 == words.size() || words[i + 1] == ' ')) {
                words[i] = 'a';
            }
        }
        return graph_utils::shift_number_gender(words);
    }
    if (*feature == "apocope") {
        // These match inside longer words too, so "decimotercero" becomes "decimotercer".
        replace_all(words, "tercero", "tercer");
        replace_all(words, "primero", "primer");
        // The literal is split because "c" is a hex digit and would be read as part of the escape
        // before it.
        replace_all(words, "und\xC3\xA9" "cimo", "decimoprimer");
        return words;
    }
    return std::nullopt;
}

}  // namespace talvex_textnorm::lang::es::verbalizers::ordinal
