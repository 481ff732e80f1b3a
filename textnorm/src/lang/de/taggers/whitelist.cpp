#include "whitelist.h"

#include "../nbsp.h"

#include "../../common.h"

#include "../../../embedded.h"
#include "../../../text.h"

#include <algorithm>

namespace talvex_textnorm::lang::de::taggers::whitelist {

namespace {

text::Table build_whitelist() {
    std::vector<text::Row> rows;
    for (const std::vector<std::string> & fields : text::csv_rows(talvex_textnorm_data("de_whitelist.tsv"))) {
        if (fields.size() < 2) {
            continue;
        }
        rows.push_back({fields[0], common::nbsp_for_blanks(fields[1]), 0});
    }
    return text::Table::from_rows(std::move(rows));
}

const text::Table & whitelist() {
    static const text::Table WHITELIST = build_whitelist();
    return WHITELIST;
}

const std::vector<char32_t> & first_chars() {
    static const std::vector<char32_t> FIRST = [] {
        std::vector<char32_t> out;
        for (const text::Row & row : whitelist().rows) {
            out.push_back(text::decode_utf8(row.key).at(0));
        }
        std::sort(out.begin(), out.end());
        out.erase(std::unique(out.begin(), out.end()), out.end());
        return out;
    }();
    return FIRST;
}

}  // namespace

bool WhiteList::may_start(char32_t c) const {
    return std::binary_search(first_chars().begin(), first_chars().end(), c);
}

void WhiteList::spans(std::u32string_view chars, size_t pos, Sink & sink) const {
    if (!may_start(chars[pos])) {
        return;
    }
    // A key that starts with a digit starts no number's tail: 25G holds no 5G.
    const auto digit = [](char32_t c) { return c >= '0' && c <= '9'; };
    if (pos > 0 && digit(chars[pos]) && digit(chars[pos - 1])) {
        return;
    }
    for (const text::PrefixMatch & m : whitelist().prefix_matches(chars, pos)) {
        if (m.end > pos) {
            sink.push(m.end, 1010000, [&](std::string & out) { common::field(out, "name", m.row->value); });
        }
    }
}

}  // namespace talvex_textnorm::lang::de::taggers::whitelist
