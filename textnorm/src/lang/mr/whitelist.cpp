/*
 * Offers `name` candidates for listed abbreviations, lone signs, numbering marks with a number,
 * and dotted initials. `classify` tries these in turn without stopping at a match, so one text can
 * yield several candidates. The abbreviation table feeds two lazily built structures: `index` for
 * whole-text lookup and `keys` for callers that need the abbreviations themselves.
 */
#include "whitelist.h"

#include "../common.h"
#include "../gu/mod.h"
#include "mod.h"
#include "numeric.h"

#include <unordered_map>

namespace talvex_textnorm::lang::mr::whitelist {

namespace {

constexpr int64_t NAMED_WEIGHT = 1010000;

constexpr std::pair<std::string_view, std::string_view> SIGN_WORDS[] = {
    {"©", "कॉपीराइट"},
    {"®", "नोंदणीकृत"},
    {"™", "ट्रेडमार्क"},
};

constexpr std::pair<std::string_view, std::string_view> NUMBERING_PREFIXES[] = {
    {"©", "कॉपीराइट"}, {"§", "कलम"},     {"No.", "क्रमांक"}, {"no.", "क्रमांक"}, {"N°", "क्रमांक"},
    {"n°", "क्रमांक"},  {"Nº", "क्रमांक"}, {"nº", "क्रमांक"},  {"№", "क्रमांक"},
};

// A key listed on several rows keeps all its readings in row order. The map stores views, so the
// text behind them must stay valid as long as the program runs.
const std::unordered_map<std::string_view, std::vector<std::string_view>> & index() {
    static const std::unordered_map<std::string_view, std::vector<std::string_view>> INDEX = [] {
        std::unordered_map<std::string_view, std::vector<std::string_view>> map;
        for (const gu::Row & row : gu::rows(data("mr-whitelist.tsv"))) {
            map[row.key].push_back(row.value);
        }
        return map;
    }();
    return INDEX;
}

// Plain blanks are replaced because the verbalizer's `token` refuses a name that contains one.
std::string name_tag(std::string_view words) {
    return "name: \"" + common::nbsp_for_blanks(words) + "\"";
}

}  // namespace

const gu::address::KeywordIndex & keys() {
    static const gu::address::KeywordIndex KEYS = [] {
        gu::address::KeywordIndex index;
        for (const gu::Row & row : gu::rows(data("mr-whitelist.tsv"))) {
            index.insert(row.key);
        }
        return index;
    }();
    return KEYS;
}

// An abbreviation with two or more readings gives none here, since nothing in the text decides
// between them; `classify` offers them all.
std::optional<std::string_view> expansion(std::string_view text) {
    const auto it = index().find(text);
    if (it == index().end() || it->second.size() != 1) {
        return std::nullopt;
    }
    return it->second.front();
}

void named(std::vector<lattice::Candidate> & out, size_t end, std::string_view words) {
    push(out, end, NAMED_WEIGHT, WHITELIST, [&] { return name_tag(words); });
}

void classify(std::string_view text, size_t end, std::vector<lattice::Candidate> & out) {
    const auto it = index().find(text);
    if (it != index().end()) {
        for (const std::string_view expansion : it->second) {
            named(out, end, expansion);
        }
    }
    for (const auto & sign : SIGN_WORDS) {
        if (text == sign.first) {
            named(out, end, sign.second);
        }
    }
    for (const auto & prefix : NUMBERING_PREFIXES) {
        if (!common::starts_with(text, prefix.first)) {
            continue;
        }
        std::string_view rest = text.substr(prefix.first.size());
        // At most one blank is skipped, so "No.5" and "No. 5" pass the same rest on. For "§ 3" the
        // rest is "3" and the words are कलम followed by the number.
        for (const std::string_view blank : {" ", "\u00A0", "\u202F"}) {
            if (common::starts_with(rest, blank)) {
                rest.remove_prefix(blank.size());
                break;
            }
        }
        numeric::for_each_cardinal(rest, true, [&](std::string words, int64_t weight) {
            push(out, end, weight + NAMED_WEIGHT, WHITELIST,
                 [&] { return name_tag(std::string(prefix.second) + " " + words); });
        });
    }
    if (const std::optional<std::string> letters = common::dotted_initials(text)) {
        named(out, end, *letters);
    }
}

}  // namespace talvex_textnorm::lang::mr::whitelist
