#pragma once

// The frame every Portuguese classifier shares: one class template that runs a tagger over
// the spans that end at word ends, and the small word routines of the taggers.

#include "../../lattice.h"
#include "../common.h"
#include "../../text.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace talvex_textnorm::lang::pt::graph_utils {

// Tab, line feed, carriage return, space and no-break space; a word is a run of others.
inline bool is_blank(char32_t c) {
    return text::is_lattice_space(c);
}

using common::is_ascii_digit;

// The hyphen or the minus sign (U+2212) before a negative number.
inline bool is_minus(char32_t c) {
    return c == '-' || c == 0x2212;
}

inline bool is_ascii_letter(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// '/', U+2044 or U+2215.
inline bool is_fraction_slash(char32_t c) {
    return c == '/' || c == 0x2044 || c == 0x2215;
}

// The numerator and denominator digits of a fraction written as one character (½, ¾), or
// nothing.
std::optional<std::u32string_view> vulgar_fraction(char32_t c);

// A fraction slash or a fraction written as one character.
inline bool is_fraction_mark(char32_t c) {
    return is_fraction_slash(c) || vulgar_fraction(c).has_value();
}

// The end of the word that starts at `pos`.
size_t word_end(std::u32string_view chars, size_t pos);
// The first position from `pos` that holds no blank.
size_t skip_blanks(std::u32string_view chars, size_t pos);

// Every character is one of ",-./", an ASCII digit, an en dash, U+2044, U+2215 or a fraction
// written as one character (and there is one).
bool is_numeric_word(std::u32string_view word);

// How many consecutive words from `start` pass `accept`, at most `max`.
template <class Accept>
size_t words_while(std::u32string_view chars, size_t start, size_t max, Accept && accept) {
    size_t count = 0;
    size_t pos = start;
    while (pos < chars.size() && count < max) {
        const size_t end = word_end(chars, pos);
        if (!accept(chars.substr(pos, end - pos))) {
            break;
        }
        ++count;
        pos = skip_blanks(chars, end);
    }
    return count;
}

inline size_t numeric_words(std::u32string_view chars, size_t start, size_t max) {
    return words_while(chars, start, max, is_numeric_word);
}

// `text` with the word-final occurrences of `pattern` replaced; with stems, only those that
// directly follow the first stem that ends where they start.
std::string rewrite_word_end(std::string_view text, std::string_view pattern, std::string_view replacement,
                             const std::vector<std::string_view> & stems);

using Rows = std::vector<std::vector<std::string>>;

// The second field of the first row of two or more fields whose first field is `key`.
std::optional<std::string_view> row_value(const Rows & rows, std::string_view key);

// A table of the rows of two or more fields: first field the key, second the value.
text::Table pairs_table(const Rows & rows);

// The value of the first row of `table` whose key is `key`.
std::optional<std::string> first_value(const text::Table & table, std::string_view key);

// `s` read left to right, each place where a key of `table` begins (the first such row in
// table order) replaced by that row's value; with `whole_words` the key must end a word.
std::string replace_keys(std::string_view s, const text::Table & table, bool whole_words);

// The characters as UTF-8.
std::string utf8(std::u32string_view chars);

// What a tagger's tag operation gives for one span: its tag text and the adjustment to the
// classifier weight.
struct Tagged {
    std::string text;
    int64_t adjust = 0;
};

// A classifier over one tagger. The tagger supplies `starts(c)` (whether a span may begin
// with c), `word_limit(chars, start)` (how many words a span may cover; 0 for none) and
// `tag(span)`; every span from `start` to the end of its k-th word, k up to the limit, that
// the tagger tags becomes a candidate of id 0.
template <class Tagger>
class Spans : public lattice::Classifier {
  public:
    Spans(Tagger tagger, int64_t weight) : tagger_(std::move(tagger)), weight_(weight) {}

    void candidates(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) const override {
        if (start >= chars.size() || is_blank(chars[start]) || !tagger_.starts(chars[start])) {
            return;
        }
        const size_t limit = tagger_.word_limit(chars, start);
        size_t pos = start;
        for (size_t k = 0; k < limit; ++k) {
            const size_t end = word_end(chars, pos);
            if (std::optional<Tagged> tagged = tagger_.tag(chars.substr(start, end - start))) {
                // The point of an abbreviation at the end of the text also ends the sentence: «etc.».
                if (end == chars.size() && chars[end - 1] == '.' && !common::ends_with(tagged->text, ".\"")) {
                    tagged->text.append(common::TOKEN_BREAK).append("name: \".\"");
                }
                out.push_back({std::move(tagged->text), end, weight_ + tagged->adjust, 0});
            }
            pos = skip_blanks(chars, end);
            if (pos >= chars.size()) {
                break;
            }
        }
    }

    // The candidates hold their whole tag text already.
    void materialize(std::u32string_view, size_t, lattice::Candidate &) const override {}

  private:
    Tagger tagger_;
    int64_t weight_;
};

}  // namespace talvex_textnorm::lang::pt::graph_utils
