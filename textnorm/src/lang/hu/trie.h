#pragma once

// A character trie over UTF-8 keys: node 0 is the root; a node holds the value of the key
// that ends there (a string, or a record of the table it is built from).

#include "../../text.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace talvex_textnorm::lang::hu {

template <class Value> struct BasicTrie {
    struct Node {
        std::map<char32_t, size_t> children;
        std::optional<Value>       value;
    };
    std::vector<Node> nodes = std::vector<Node>(1);

    template <class V> void insert(std::string_view key, V && value) {
        size_t node = 0;
        for (char32_t c : text::decode_utf8(key)) {
            const auto found = nodes[node].children.find(c);
            if (found != nodes[node].children.end()) {
                node = found->second;
                continue;
            }
            nodes[node].children[c] = nodes.size();
            node = nodes.size();
            nodes.emplace_back();
        }
        nodes[node].value = std::forward<V>(value);
    }

    // The child of `node` by `c`, or 0 when there is none.
    size_t child(size_t node, char32_t c) const {
        const auto found = nodes[node].children.find(c);
        return found == nodes[node].children.end() ? 0 : found->second;
    }
};

using Trie = BasicTrie<std::string>;

}  // namespace talvex_textnorm::lang::hu
