#pragma once

// The normalizer handle with its markup tags and memo of recent results, and the
// spacing and line-break text steps that every language shares.

#include "lang.h"
#include "text.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace talvex_textnorm::wrapper {

// ---- Text steps ----

// The result of a text step: nullopt when the text is unchanged (no copy was made),
// otherwise the new text.
using Rewrite = std::optional<std::string>;

// The text a step leaves: the rewrite, or the input when unchanged.
inline std::string_view result_of(const Rewrite & r, std::string_view input) {
    return r ? std::string_view(*r) : input;
}

// Runs `step` on what `previous` left of `input`.
template <class Step> Rewrite then(Rewrite previous, std::string_view input, Step step) {
    Rewrite next = step(result_of(previous, input));
    return next ? std::move(next) : std::move(previous);
}

// Every white-space run holding anything other than U+0020 becomes one U+0020.
Rewrite collapse_line_breaks(std::string_view text);
// A space before each of the first `count` bytes of `marks` that follows a digit and
// precedes white space or the end, but the "!" of a factorial ("5! = 120").
Rewrite space_digit_punct(std::string_view text, std::string_view marks, size_t count);
// Drops spaces before one mark (or a run of marks, `run`) that white space or the end follows.
Rewrite remove_space_before(std::string_view text, std::string_view marks, size_t count, bool run);
// Drops spaces right after '(' and '['.
Rewrite remove_space_after_open(std::string_view text);

// Word characters of Python regular expressions (isalnum or '_') of Unicode 15.0.0.
extern const text::RangeTable WORD_RANGES;
bool is_word_char(char32_t c);

// ---- Memo ----

struct Node {
    std::string                        value;
    std::shared_ptr<const std::string> key;  // shared with the language map
    uint32_t                           lang = 0;
    uint32_t                           prev = 0;
    uint32_t                           next = 0;
};

// Least-recently-used results over all languages together. Not locked: the owner locks.
class Memo {
public:
    static constexpr size_t CAPACITY = 1024;

    Memo();
    // The value of (lang, text), which becomes the most recently used entry.
    std::optional<std::string> get(size_t lang, std::string_view text);
    // Stores or replaces (lang, text); evicts the least recently used entries beyond CAPACITY.
    void put(size_t lang, std::string_view text, std::string_view value);
    // Whether (lang, text) is held, without touching its recency.
    bool   contains(size_t lang, std::string_view text) const;
    size_t len() const { return len_; }

private:
    void unlink(uint32_t i);
    void link_newest(uint32_t i);

    std::array<std::unordered_map<std::string_view, uint32_t>, lang::LANGUAGE_COUNT> maps_;
    std::vector<Node>     nodes_;  // node 0: the sentinel; prev newest, next oldest
    std::vector<uint32_t> free_;
    size_t                len_ = 0;
};

// ---- Markup tags ----

// The text with each markup tag kept as written and each text piece between tags through
// `piece` (outer white space as one space); nullopt when the text holds no tag. A tag is
// '<', an optional '/', a listed name, optional white space, an optional '/' and '>'.
std::optional<std::string> normalize_markup(std::string_view text, const std::vector<std::u32string> & tags,
                                            const std::function<std::string(std::string_view)> & piece);

// ---- Handle ----

class Normalizer {
public:
    // Normalizes one collapsed, markup-free text for a code that has a grammar.
    using TextDriver = std::string (*)(std::string_view text, std::string_view code);

    static Normalizer with_markup_tags(std::vector<std::string> tags, TextDriver driver);

    // The C interface's normalization of a decoded text. Codes outside the table, codes
    // without a grammar and a handle without a text driver give the collapsed text.
    std::string normalize(const std::string & text, std::string_view code);
    // The same for a code of the table with a grammar, through the memo.
    std::string normalize_language(const std::string & text, size_t lang, std::string_view code);

    const std::vector<std::string> & markup_tags() const { return markup_tags_; }

private:
    Normalizer(std::vector<std::string> tags, TextDriver driver);

    std::vector<std::string>    markup_tags_;
    std::vector<std::u32string> markup_chars_;
    TextDriver                  driver_;
    std::mutex                  mutex_;
    Memo                        memo_;
};

}  // namespace talvex_textnorm::wrapper
