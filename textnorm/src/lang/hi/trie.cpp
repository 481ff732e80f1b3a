/*
 * Builds a trie over the bytes of UTF-8 keys and matches texts against it. from_keys fills the
 * nodes and an index of first characters, then sorts the edges and the index, and the const
 * lookups rely on that sorted state. A lookup walks from node 0, the root, taking one byte at a
 * time through child. The scans over a whole text step by decoded characters and ask may_start
 * before they try key_at, so a walk starts just where a key's first character stands.
 */
#include "trie.h"


#include <algorithm>

namespace talvex_textnorm::lang::hi::trie {

namespace {

// The code point at byte `pos` of well-formed UTF-8 and its byte length.
std::pair<char32_t, size_t> decode_at(std::string_view text, size_t pos) {
    const unsigned char b = static_cast<unsigned char>(text[pos]);
    size_t len = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    // Clamped to the bytes left, so a sequence cut off by the end of the text is not read past it.
    len = std::min(len, text.size() - pos);
    char32_t c = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
    // Each continuation byte adds its low six bits: E0 A4 95 gives 0, then 0x24, then 0x915.
    for (size_t i = 1; i < len; ++i) {
        c = (c << 6) | (static_cast<unsigned char>(text[pos + i]) & 0x3F);
    }
    return {c, len};
}

}  // namespace

Trie Trie::from_keys(const std::vector<std::string_view> & keys) {
    Trie trie;
    trie.nodes_.emplace_back();
    for (std::string_view key : keys) {
        if (!key.empty()) {
            const char32_t c = decode_at(key, 0).first;
            if (c < 0x80) {
                trie.first_.set(c);
            } else if (c >= 0x0900 && c <= 0x097F) {
                // Devanagari fills the upper half of the 256 bits: U+0900 goes to 128 and U+097F
                // to 255. may_start must use the same offset.
                trie.first_.set(c - 0x880);
            } else {
                trie.first_others_.push_back(c);
            }
        }
        uint32_t node = 0;
        for (char ch : key) {
            const uint8_t byte = static_cast<uint8_t>(ch);
            auto & edges = trie.nodes_[node].edges;
            // Edges are still in insertion order here, so the search is linear; child can bisect
            // once they are sorted below.
            auto it = std::find_if(edges.begin(), edges.end(), [byte](const auto & e) { return e.first == byte; });
            if (it != edges.end()) {
                node = it->second;
                continue;
            }
            // The edge is stored before nodes_ grows, since growing may move the nodes and leave
            // `edges` dangling.
            const uint32_t next = static_cast<uint32_t>(trie.nodes_.size());
            trie.nodes_[node].edges.emplace_back(byte, next);
            trie.nodes_.emplace_back();
            node = next;
        }
        // An empty key marks the root itself, which key_at and is_key_prefix test.
        trie.nodes_[node].end = true;
    }
    for (Node & n : trie.nodes_) {
        std::sort(n.edges.begin(), n.edges.end());
    }
    std::sort(trie.first_others_.begin(), trie.first_others_.end());
    trie.first_others_.erase(std::unique(trie.first_others_.begin(), trie.first_others_.end()),
                             trie.first_others_.end());
    return trie;
}

int64_t Trie::child(uint32_t node, uint8_t byte) const {
    const auto & edges = nodes_[node].edges;
    // A byte occurs at most once among a node's edges, and index 0 sorts no later than a real one,
    // so the bound lands on the edge for `byte` if there is one.
    auto it = std::lower_bound(edges.begin(), edges.end(), std::make_pair(byte, uint32_t{0}));
    if (it == edges.end() || it->first != byte) {
        return -1;
    }
    return it->second;
}

bool Trie::may_start(char32_t c) const {
    if (c < 0x80) {
        return first_.test(c);
    }
    if (c >= 0x0900 && c <= 0x097F) {
        return first_.test(c - 0x880);
    }
    return std::binary_search(first_others_.begin(), first_others_.end(), c);
}

bool Trie::key_at(std::string_view text, size_t pos) const {
    uint32_t node = 0;
    if (nodes_[0].end) {
        return true;
    }
    for (size_t i = pos; i < text.size(); ++i) {
        const int64_t next = child(node, static_cast<uint8_t>(text[i]));
        if (next < 0) {
            return false;
        }
        node = static_cast<uint32_t>(next);
        if (nodes_[node].end) {
            return true;
        }
    }
    return false;
}

bool Trie::starts_with_key(std::string_view text) const {
    return key_at(text, 0);
}

bool Trie::is_key_prefix(std::string_view text) const {
    uint32_t node = 0;
    for (char ch : text) {
        const int64_t next = child(node, static_cast<uint8_t>(ch));
        if (next < 0) {
            return false;
        }
        node = static_cast<uint32_t>(next);
    }
    // A non-empty text that got here followed an edge, so the test matters for the empty text: it
    // is false when the trie was built from no keys.
    return nodes_.size() > 1 || nodes_[0].end;
}

std::vector<size_t> Trie::prefix_lengths(std::string_view text) const {
    std::vector<size_t> lengths;
    for_each_prefix_length(text, [&lengths](size_t n) { lengths.push_back(n); });
    return lengths;
}

bool Trie::contains_in(std::string_view text) const {
    for (size_t pos = 0; pos < text.size();) {
        const auto [c, len] = decode_at(text, pos);
        if (may_start(c) && key_at(text, pos)) {
            return true;
        }
        pos += len;
    }
    return false;
}

std::optional<size_t> Trie::last_start(std::string_view text) const {
    std::optional<size_t> last;
    size_t index = 0;
    for (size_t pos = 0; pos < text.size(); ++index) {
        const auto [c, len] = decode_at(text, pos);
        if (may_start(c) && key_at(text, pos)) {
            // There is no early return, as a later hit replaces this one. `index` counts
            // characters and `pos` bytes: a key after one Devanagari letter starts at byte 3 but
            // is reported as 1.
            last = index;
        }
        pos += len;
    }
    return last;
}

}  // namespace talvex_textnorm::lang::hi::trie
