#pragma once

// What the Italian taggers share: the base class holding a tagger's base weight, the
// per-thread end whose tag text a re-run builds, and walks along a table's key trie.

#include "../../common.h"
#include "../../../lattice.h"
#include "../../../text.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

namespace talvex_textnorm::lang::it::taggers {

constexpr size_t NO_TARGET = std::numeric_limits<size_t>::max();

// While it holds an end, taggers build the tag text of the candidates ending there; at
// NO_TARGET they offer candidates with an empty text.
inline thread_local size_t TARGET = NO_TARGET;

inline bool targeted(size_t end) {
    return end == TARGET;
}

// A member of the Italian union. Taggers that build their text under TARGET keep the
// default materialize, which writes nothing.
class Tagger : public lattice::Classifier {
  public:
    explicit Tagger(int64_t base) : base_(base) {}
    void materialize(std::u32string_view, size_t, lattice::Candidate &) const override {}

  protected:
    int64_t base_;
};

using common::is_ascii_digit;
using common::range_dash_at;

// The hyphen or the minus sign (U+2212) before a negative number.
inline bool is_minus(char32_t c) {
    return c == '-' || c == 0x2212;
}

inline bool is_ascii_letter(char32_t c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Calls `f(end, row)` for every key of `table` spelled by chars[start..], shortest first,
// rows of one key in table order; a callback that returns bool stops the walk with false.
template <class F>
void walk_keys(const text::Table & table, std::u32string_view chars, size_t start, F && f) {
    if (table.trie.nodes.empty()) {
        return;
    }
    uint32_t node = 0;
    for (size_t i = start; i < chars.size(); ++i) {
        const auto & children = table.trie.nodes[node].children;
        size_t lo = 0, hi = children.size();
        while (lo < hi) {
            const size_t mid = (lo + hi) / 2;
            if (children[mid].first < chars[i]) {
                lo = mid + 1;
            } else {
                hi = mid;
            }
        }
        if (lo == children.size() || children[lo].first != chars[i]) {
            return;
        }
        node = children[lo].second;
        for (uint32_t r : table.trie.nodes[node].rows) {
            if constexpr (std::is_same_v<decltype(f(i + 1, table.rows[r])), bool>) {
                if (!f(i + 1, table.rows[r])) {
                    return;
                }
            } else {
                f(i + 1, table.rows[r]);
            }
        }
    }
}

// The end of the shortest key of `table` spelled by chars[start..].
inline std::optional<size_t> first_key_end(const text::Table & table, std::u32string_view chars, size_t start) {
    std::optional<size_t> end;
    walk_keys(table, chars, start, [&](size_t e, const text::Row &) {
        end = e;
        return false;
    });
    return end;
}

}  // namespace talvex_textnorm::lang::it::taggers
