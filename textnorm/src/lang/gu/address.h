#pragma once

// The first-character keyword index the Gujarati taggers find listed words with, and the
// address keywords, letter names and symbol names.

#include <array>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace talvex_textnorm::lang::gu::address {

// Keywords (views into constant tables) grouped by their first character: direct lists for
// U+0000..U+007F and for the Gujarati block U+0A80..U+0AFF, a map for the rest. Every list
// keeps insertion order, repeats included. A default-built index is empty.
class KeywordIndex {
public:
    KeywordIndex() = default;
    // Appends `keyword` to the list of its first character; the empty keyword is ignored.
    void insert(std::string_view keyword);
    // The keywords that begin with `c`, in insertion order.
    const std::vector<std::string_view> & bucket(char32_t c) const;
    // The byte length of the longest keyword that `text` begins with, if any.
    std::optional<size_t> longest_prefix(std::string_view text) const;
    // Whether a keyword begins `text`.
    bool begins(std::string_view text) const { return longest_prefix(text).has_value(); }

private:
    std::array<std::vector<std::string_view>, 128> ascii_;
    std::array<std::vector<std::string_view>, 128> gujarati_;
    std::unordered_map<char32_t, std::vector<std::string_view>> others_;
};

// The address keywords, one a line.
std::string_view markers_text();
const KeywordIndex & keywords();

// A boundary character of an address: a blank or an ASCII mark.
bool boundary(char32_t c);

// The first address keyword among the first six words of `text`: (the smallest keyword
// end, the farthest reach of the words after a keyword), in bytes; nothing when no word
// begins with one.
std::optional<std::pair<size_t, size_t>> keyword_bounds(std::string_view text);

// The letter-name table and the symbol-name table.
std::string_view letter_text();
std::string_view symbol_text();
// The word for the one character `c` in the letter-name table, and in the symbol-name table.
std::optional<std::string_view> letter_word(char32_t c);
std::optional<std::string_view> symbol_word(char32_t c);

}  // namespace talvex_textnorm::lang::gu::address
