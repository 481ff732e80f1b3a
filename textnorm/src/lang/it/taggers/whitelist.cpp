#include "whitelist.h"

#include "../../common.h"

#include "../../../embedded.h"

namespace talvex_textnorm::lang::it::taggers::whitelist {

namespace {

text::Table build_graph() {
    std::vector<text::Row> rows;
    for (const std::vector<std::string> & columns : text::csv_rows(talvex_textnorm_data("it-whitelist.tsv"))) {
        if (columns.size() >= 2) {
            rows.push_back({columns[0], common::nbsp_for_blanks(columns[1]), 0});
        }
    }
    return text::Table::from_rows(std::move(rows));
}

}  // namespace

const text::Table & graph() {
    static const text::Table GRAPH = build_graph();
    return GRAPH;
}

void Whitelist::candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const {
    // An abbreviation starts a word: the "n." of "min." is no "numero".
    if (pos > 0 && common::is_alphabetic(chars[pos]) && common::is_alphabetic(chars[pos - 1])) {
        return;
    }
    walk_keys(graph(), chars, pos, [&](size_t end, const text::Row & row) {
        lattice::Candidate c{std::string(), end, base_ + row.weight, 0};
        common::field(c.text, "name", row.value);
        out.push_back(std::move(c));
    });
}

}  // namespace talvex_textnorm::lang::it::taggers::whitelist
