#include "whitelist.h"

#include "../common.h"
#include "char_util.h"

namespace talvex_textnorm::lang::ar::whitelist {

namespace {

constexpr int64_t WEIGHT = 1010000;

}  // namespace

const text::Table & whitelist() {
    static const text::Table TABLE = common::embedded_table("ar-whitelist.tsv");
    return TABLE;
}

void WhitelistClassifier::candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const {
    if (!char_util::left_edge(chars, pos)) {
        return;
    }
    for (const text::PrefixMatch & m : whitelist().prefix_matches(chars, pos)) {
        if (char_util::right_edge(chars, m.end)) {
            out.push_back({std::string(), m.end, m.row->weight + WEIGHT, 0});
        }
    }
}

void WhitelistClassifier::materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const {
    for (const text::PrefixMatch & m : whitelist().prefix_matches(chars, start)) {
        if (m.end == candidate.end) {
            candidate.text = char_util::name_field(m.row->value);
            return;
        }
    }
}

}  // namespace talvex_textnorm::lang::ar::whitelist
