/*
 * Keeps the first characters of a table's nonempty keys and tells whether a character is among
 * them: a bit test below 128, a binary search above.
 */
#include "first_chars.h"

#include <algorithm>

namespace talvex_textnorm::lang::es {

FirstChars FirstChars::of_table(const std::vector<text::Row> & rows) {
    FirstChars set;
    for (const text::Row & row : rows) {
        if (row.key.empty()) {
            continue;
        }
        size_t i = 0;
        const char32_t c = text::next_char(row.key, i);
        if (c < 128) {
            set.ascii_.set(c);
        } else {
            set.others_.push_back(c);
        }
    }
    // unique drops neighbours only, and contains searches by halves, so both need the order.
    std::sort(set.others_.begin(), set.others_.end());
    set.others_.erase(std::unique(set.others_.begin(), set.others_.end()), set.others_.end());
    return set;
}

bool FirstChars::contains(char32_t c) const {
    if (c < 128) {
        return ascii_.test(c);
    }
    return std::binary_search(others_.begin(), others_.end(), c);
}

}  // namespace talvex_textnorm::lang::es
