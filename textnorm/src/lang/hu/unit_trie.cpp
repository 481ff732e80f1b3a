/*
 * Builds the trie by walking each key from the root, reusing the nodes of shared prefixes and
 * appending a node that knows its parent for each new character.
 */
#include "unit_trie.h"

#include "../../text.h"

namespace talvex_textnorm::lang::hu {

UnitTrie unit_trie(const UnitMap & map) {
    UnitTrie trie(1);
    for (const auto & entry : map) {
        const std::u32string key = text::decode_utf8(entry.first);
        size_t               node = 0;
        for (char32_t c : key) {
            const auto found = trie[node].children.find(c);
            if (found != trie[node].children.end()) {
                node = found->second;
                continue;
            }
            // The child's index is taken before push_back, when the size still equals the slot it
            // will fill.
            trie[node].children[c] = trie.size();
            UnitNode child;
            child.parent = node;
            node = trie.size();
            trie.push_back(std::move(child));
        }
        // An empty key ends at the root, where back() must not be called.
        trie[node].ends_in_letter = !key.empty() && is_hungarian_letter(key.back());
        trie[node].spoken = entry.second;
    }
    return trie;
}

}  // namespace talvex_textnorm::lang::hu
