/*
 * Decodes table keys to code points, so that key lengths and text positions count characters, not
 * bytes.
 */
#include "keyed.h"

#include <algorithm>

namespace talvex_textnorm::lang::ja::taggers {

std::vector<KeyedRow> by_key_length(const text::Table & table) {
    std::vector<KeyedRow> rows;
    for (const text::Row & row : table.rows) {
        if (!row.key.empty()) {
            // The value is a view, not a copy, so the text behind it must outlive the rows.
            rows.push_back({text::decode_utf8(row.key), row.value});
        }
    }
    // Keys of equal length keep their table order.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const KeyedRow & a, const KeyedRow & b) { return a.key.size() < b.key.size(); });
    return rows;
}

bool key_matches(std::u32string_view chars, size_t at, const KeyedRow & row) {
    // The bound comes first because substr throws past the end; the second substr clamps near it.
    return at <= chars.size() && chars.substr(at).substr(0, row.key.size()) == row.key;
}

std::u32string first_chars(const std::vector<const text::Table *> & tables) {
    std::u32string first;
    for (const text::Table * table : tables) {
        for (const text::Row & row : table->rows) {
            if (!row.key.empty()) {
                first.push_back(text::decode_utf8(row.key)[0]);
            }
        }
    }
    std::sort(first.begin(), first.end());
    // unique drops only neighbouring repeats, hence the sort before it.
    first.erase(std::unique(first.begin(), first.end()), first.end());
    return first;
}

}  // namespace talvex_textnorm::lang::ja::taggers
