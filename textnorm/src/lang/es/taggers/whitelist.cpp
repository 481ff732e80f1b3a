#include "whitelist.h"

#include "../first_chars.h"

#include "../../common.h"

#include "../../../embedded.h"

namespace talvex_textnorm::lang::es::taggers::whitelist {

namespace {

constexpr int64_t WEIGHT = 1010000;

const std::vector<std::vector<std::string>> & WHITELIST_ROWS() {
    static const std::vector<std::vector<std::string>> ROWS = text::csv_rows(talvex_textnorm_data("es-whitelist.tsv"));
    return ROWS;
}

const text::Table & WHITELIST() {
    static const text::Table TABLE = [] {
        std::vector<text::Row> rows;
        for (const std::vector<std::string> & cells : WHITELIST_ROWS()) {
            if (cells.size() >= 2) {
                rows.push_back({cells[0], cells[1], 0});
            }
        }
        return text::Table::from_rows(std::move(rows));
    }();
    return TABLE;
}

const FirstChars & FIRST() {
    static const FirstChars SET = FirstChars::of_table(WHITELIST().rows);
    return SET;
}

}  // namespace

void Whitelist::run(std::u32string_view chars, size_t pos, Sink & sink) const {
    if (!FIRST().contains(chars[pos])) {
        return;
    }
    for (const text::PrefixMatch & m : WHITELIST().prefix_matches(chars, pos)) {
        sink.push(m.end, WEIGHT, 0,
                  [&](std::string & out) { out += name_tag(common::nbsp_for_blanks(m.row->value)); });
    }
}

}  // namespace talvex_textnorm::lang::es::taggers::whitelist
