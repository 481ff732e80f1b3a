/*
 * Forms German ordinals by swapping the last number word for a stem from three embedded tables,
 * then adding an ending. The fraction verbalizer builds on stem too, with "tel" as its ending. The
 * tables are loaded and sorted once, at the first call of stem.
 */
#include "ordinal.h"

#include "../../common.h"

#include <algorithm>
#include <utility>

namespace talvex_textnorm::lang::de::verbalizers::ordinal {

namespace {

// (word, stem), sorted by word, then by stem.
std::vector<std::pair<std::string, std::string>> build_stems() {
    std::vector<std::pair<std::string, std::string>> stems;
    for (const char * name : {"de_ordinal_digit.tsv", "de_ordinal_ties.tsv", "de_ordinal_thousands.tsv"}) {
        for (const text::Row & row : common::embedded_table(name).rows) {
            // The pair is turned round: the table's value is the word searched for, its key the
            // stem put in.
            stems.emplace_back(row.value, row.key);
        }
    }
    std::sort(stems.begin(), stems.end());
    return stems;
}

}  // namespace

std::optional<std::string> stem(std::string_view words) {
    static const std::vector<std::pair<std::string, std::string>> STEMS = build_stems();
    for (const auto & [word, s] : STEMS) {
        // The first entry in sort order that ends the text wins, and everything before it is kept.
        if (words.size() >= word.size() && words.substr(words.size() - word.size()) == word) {
            return std::string(words.substr(0, words.size() - word.size())) + s;
        }
    }
    return std::nullopt;
}

std::optional<Reading> verbalize(const tag::FieldList & fields) {
    common::Fields f(fields);
    const common::Fields::Optional article = f.opt("article");
    const std::optional<std::string_view> integer = f.take("integer");
    const common::Fields::Optional ending = f.opt("ending");
    if (article.error || !integer || ending.error || !f.at_end()) {
        return std::nullopt;
    }
    const std::string before = article.value ? std::string(*article.value) + " " : std::string();
    // Without a stem the cardinal itself takes the ending, "te" unless the fields name another.
    return Reading{before + stem(*integer).value_or(std::string(*integer)) + std::string(ending.value.value_or("te")),
                   10000};
}

}  // namespace talvex_textnorm::lang::de::verbalizers::ordinal
