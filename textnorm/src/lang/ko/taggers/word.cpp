/*
 * Keeps one sorted set of characters and answers by binary search whether a character is in it.
 * The set is built at the first question, from a fixed list and the first characters of the words
 * in the whitelist, time-division and currency tables, and does not change afterwards.
 */
#include "word.h"

#include "../../common.h"

#include "../../../text.h"

#include <algorithm>
#include <string>
#include <vector>

namespace talvex_textnorm::lang::ko::taggers::word {

namespace {

// An empty cell adds nothing, as it has no first character to decode.
void add_first(std::vector<char32_t> & set, std::string_view word) {
    if (!word.empty()) {
        size_t i = 0;
        set.push_back(text::next_char(word, i));
    }
}

const std::vector<char32_t> & hangul_starts() {
    static const std::vector<char32_t> set = [] {
        std::vector<char32_t> s;
        for (const char32_t c : std::u32string_view(U"기반정자마부월화수목금토일공카신체결")) {
            s.push_back(c);
        }
        for (const text::Row & row : common::embedded_table("ko-whitelist.tsv").rows) {
            add_first(s, row.key);
        }
        for (const text::Row & row : common::embedded_table("ko-time-division.tsv").rows) {
            add_first(s, row.key);
        }
        // Words come from every column here, not just the key, so each spelling in a currency row
        // counts.
        for (const std::vector<std::string> & row : common::embedded_rows("ko-currency.tsv")) {
            for (const std::string & column : row) {
                add_first(s, column);
            }
        }
        // binary_search needs the order, and unique drops only equal neighbours, so the sort has
        // to come first.
        std::sort(s.begin(), s.end());
        s.erase(std::unique(s.begin(), s.end()), s.end());
        return s;
    }();
    return set;
}

}  // namespace

bool hangul_start(char32_t c) {
    return std::binary_search(hangul_starts().begin(), hangul_starts().end(), c);
}

}  // namespace talvex_textnorm::lang::ko::taggers::word
