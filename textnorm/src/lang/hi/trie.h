#pragma once

// The byte trie of the Hindi word sets: UTF-8 keys, searched from the start of a text, as
// a prefix of one, or at every character of a text whose first character may begin a key.

#include <bitset>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace talvex_textnorm::lang::hi::trie {

class Trie {
public:
    static Trie from_keys(const std::vector<std::string_view> & keys);

    // Some key is a byte prefix of `text`.
    bool starts_with_key(std::string_view text) const;
    // `text` is a byte prefix of some key (the empty text is one when there is a key).
    bool is_key_prefix(std::string_view text) const;
    // Some key occurs in `text` at a character whose character may begin a key.
    bool contains_in(std::string_view text) const;
    // The character index of the last place in `text` where a key begins.
    std::optional<size_t> last_start(std::string_view text) const;
    // The byte length of every key that `text` begins with, shortest first.
    std::vector<size_t> prefix_lengths(std::string_view text) const;
    // The same lengths handed to `take` in that order, without a list.
    template <typename Take> void for_each_prefix_length(std::string_view text, Take take) const {
        uint32_t node = 0;
        for (size_t i = 0; i < text.size(); ++i) {
            const int64_t next = child(node, static_cast<uint8_t>(text[i]));
            if (next < 0) {
                return;
            }
            node = static_cast<uint32_t>(next);
            if (nodes_[node].end) {
                take(i + 1);
            }
        }
    }

private:
    struct Node {
        std::vector<std::pair<uint8_t, uint32_t>> edges;  // sorted by byte
        bool                                      end = false;
    };

    // The child of `node` along `byte`, or -1.
    int64_t child(uint32_t node, uint8_t byte) const;
    bool    may_start(char32_t c) const;
    // Whether a key begins at byte `pos` of `text`.
    bool key_at(std::string_view text, size_t pos) const;

    std::vector<Node>     nodes_;
    std::bitset<256>      first_;  // code points below U+0080, and U+0900..U+097F
    std::vector<char32_t> first_others_;
};

}  // namespace talvex_textnorm::lang::hi::trie
