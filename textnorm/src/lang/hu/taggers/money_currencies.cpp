// The currency forms of the money tagger, with every inflected form expanded into one
// trie, and the per-unit suffixes.

#include "money.h"

#include "../graph_utils.h"
#include "../trie.h"

#include "../../common.h"

#include "../../../text.h"

#include <algorithm>
#include <map>

namespace talvex_textnorm::lang::hu::taggers::money {

namespace {

using CurrencyTrie = BasicTrie<CurrencyInfo>;

// Picks out codes like 'USD', which get the abbreviation inflections as well; 'Ft' does not
// qualify.
bool is_three_capitals(std::string_view key) {
    return key.size() == 3 && std::all_of(key.begin(), key.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

// A record without a minor unit and not primary, so the form cannot stand before an amount.
CurrencyInfo spoken_only(std::string_view name) {
    return CurrencyInfo{common::nbsp_for_blanks(name), std::nullopt, false};
}

std::map<std::string, CurrencyInfo> currency_forms() {
    std::map<std::string, std::string> minors;
    for (const std::vector<std::string> & row : common::tab_rows("hu-currency-minor.tsv")) {
        if (row.size() >= 2) {
            // The first row for a key wins, as emplace does not replace an entry.
            minors.emplace(row[0], row[1]);
        }
    }
    std::map<std::string, CurrencyInfo> forms;
    for (const std::vector<std::string> & row : common::tab_rows("hu-currency-names.tsv")) {
        if (row.size() < 2) {
            continue;
        }
        const std::string & key = row[0];
        const std::string & name = row[1];
        const auto          minor = minors.find(key);
        CurrencyInfo        info = spoken_only(name);
        info.primary = true;
        if (minor != minors.end()) {
            info.minor = minor->second;
        }
        // Assignment replaces an entry left by an earlier row, while the emplace for the bare name
        // does not. A key that is spelled like its name thus stays primary at this step.
        forms[key] = std::move(info);
        forms.emplace(name, spoken_only(name));
        for (const graph_utils::Inflected & pair : graph_utils::naive_inflector(key, name, false)) {
            // Both the inflected written form and the inflected spoken form are accepted as input,
            // and both are read as the spoken one.
            forms[pair.first] = spoken_only(pair.second);
            forms[pair.second] = spoken_only(pair.second);
        }
        if (is_three_capitals(key)) {
            for (const graph_utils::Inflected & pair : graph_utils::inflect_abbreviation(key, name, false)) {
                forms[pair.first] = spoken_only(pair.second);
            }
        }
    }
    return forms;
}

const CurrencyTrie & currency_trie() {
    // Built on the first call and kept until the program ends, so pointers to its records stay
    // valid.
    static const CurrencyTrie TRIE = [] {
        CurrencyTrie trie;
        for (auto & entry : currency_forms()) {
            trie.insert(entry.first, std::move(entry.second));
        }
        return trie;
    }();
    return TRIE;
}

}  // namespace

Currencies::Currencies(std::u32string_view chars, size_t position) : chars_(chars), at_(position) {}

// Resumes from the node where the last form ended: after 'Ft' the next call goes on at the
// following character and can reach 'Ft-ot'.
bool Currencies::next(size_t & end, const CurrencyInfo *& info) {
    const CurrencyTrie & trie = currency_trie();
    while (at_ < chars_.size()) {
        // Node 0 is the root and also the answer for a missing child. Moving at_ to the end makes
        // later calls return false and not start again from the root.
        node_ = trie.child(node_, chars_[at_]);
        if (node_ == 0) {
            at_ = chars_.size();
            return false;
        }
        ++at_;
        if (trie.nodes[node_].value) {
            end = at_;
            info = &*trie.nodes[node_].value;
            return true;
        }
    }
    return false;
}

const std::vector<PerUnit> & per_units() {
    static const std::vector<PerUnit> PER_UNITS = [] {
        std::vector<PerUnit> out;
        for (const text::Row & row : common::embedded_table("hu-per-units.tsv").rows) {
            // Keys are decoded once here so that they can be compared with the char32_t input
            // directly.
            out.push_back({text::decode_utf8(row.key), common::nbsp_for_blanks(row.value)});
        }
        return out;
    }();
    return PER_UNITS;
}

}  // namespace talvex_textnorm::lang::hu::taggers::money
