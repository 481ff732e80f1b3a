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

// Abbreviations read so only before a blank and a number: S. 23 is Seite, while S. alone
// may be an initial and Art. a word at the end of a sentence.
constexpr std::pair<std::u32string_view, std::string_view> BEFORE_NUMBER[] = {
    {U"S.", "seite"}, {U"Art.", "artikel"}, {U"Ziff.", "ziffer"}, {U"Anm.", "anmerkung"}};

}  // namespace

bool WhiteList::may_start(char32_t c) const {
    return std::binary_search(first_chars().begin(), first_chars().end(), c) ||
           std::any_of(std::begin(BEFORE_NUMBER), std::end(BEFORE_NUMBER), [c](const auto & row) { return row.first[0] == c; });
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
    for (const auto & row : BEFORE_NUMBER) {
        const size_t end = pos + row.first.size();
        if (chars.substr(pos, row.first.size()) == row.first && end + 1 < chars.size() && chars[end] == ' ' &&
            digit(chars[end + 1])) {
            sink.push(end, 1010000, [&](std::string & out) { common::field(out, "name", row.second); });
        }
    }
    for (const text::PrefixMatch & m : whitelist().prefix_matches(chars, pos)) {
        if (m.end > pos) {
            sink.push(m.end, 1010000, [&](std::string & out) { common::field(out, "name", m.row->value); });
        }
    }
}

}  // namespace talvex_textnorm::lang::de::taggers::whitelist
