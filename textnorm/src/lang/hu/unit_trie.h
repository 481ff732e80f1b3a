#pragma once

// The character trie of written forms that measures and the whitelist match: each node
// knows its parent, so that every form that begins the text is found longest first.

#include "mod.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace talvex_textnorm::lang::hu {

struct UnitNode {
    std::optional<std::string>           spoken;
    std::unordered_map<char32_t, size_t> children;
    size_t                               parent = 0;
    bool                                 ends_in_letter = false;
};

using UnitMap = std::map<std::string, std::string>;
using UnitTrie = std::vector<UnitNode>;

// Node 0 is the root.
UnitTrie unit_trie(const UnitMap & map);

// Every written form that starts the text at `start`, longest first; a form that ends in
// a letter only where no letter follows it.
template <class Each> void matching_units(const UnitTrie & trie, std::u32string_view chars, size_t start, Each && each) {
    size_t node = 0;
    size_t p = start;
    while (p < chars.size()) {
        const auto child = trie[node].children.find(chars[p]);
        if (child == trie[node].children.end()) {
            break;
        }
        node = child->second;
        ++p;
    }
    for (size_t end = p; node != 0; node = trie[node].parent, --end) {
        const UnitNode & n = trie[node];
        if (n.spoken && !(n.ends_in_letter && end < chars.size() && is_hungarian_letter(chars[end]))) {
            each(end, std::string_view(*n.spoken));
        }
    }
}

}  // namespace talvex_textnorm::lang::hu
