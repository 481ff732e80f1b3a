#pragma once

// The punctuation classifier that most grammars share: runs of marks as `name` tokens,
// and angle-bracket markup spans.

#include "../lattice.h"

#include <bitset>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::common {

// The longest run of marks one candidate covers; a longer run takes several, so that a
// run of marks gives a number of candidates linear in its length.
constexpr size_t MAX_MARK_RUN = 32;

// The 28 ASCII marks every grammar adds to the punctuation of Unicode.
constexpr std::string_view DEFAULT_MARKS = "!#%&'()*+,-./:;<=>?@^_`{|}~\"";

// Symbols that English reads as words (symbol, word), read from embedded text on first
// use (built like text::RangeTable).
class SymbolTable {
public:
    constexpr explicit SymbolTable(const char * data_name) : data_name_(data_name) {}
    const std::vector<std::vector<std::string>> & rows() const;

private:
    const char *                                           data_name_;
    mutable std::once_flag                                 once_;
    mutable const std::vector<std::vector<std::string>> * rows_ = nullptr;
};

extern const SymbolTable EN_WHITELIST_SYMBOLS;

class Punctuation : public lattice::Classifier {
public:
    // Marks: the punctuation of Unicode and the characters of `marks`, less every code
    // point whose text is one of `excluded`.
    Punctuation(std::string_view marks, const std::vector<std::string> & excluded, int64_t weight);
    // The default marks without the English whitelist symbols and the `excluded` ones.
    static Punctuation en(int64_t weight, std::vector<std::string> excluded = {});

    bool   is_mark(char32_t c) const;
    size_t mark_count() const { return low_.count() + high_.size(); }

    // A `name` token over chars[start, end).
    static lattice::Candidate candidate(int64_t weight, std::u32string_view chars, size_t start, size_t end);
    // The mark runs from `start` up to MAX_MARK_RUN marks, shortest first (a mark of the
    // first six `singletons` never joins a run), then the markup span when no run ends
    // where it does.
    void spans_with_singletons(std::u32string_view chars, size_t start, std::u32string_view singletons,
                               std::vector<lattice::Candidate> & out) const;

    // The spans of spans_with_singletons without singletons; their text is written by
    // materialize, for the candidates on the chosen path only.
    void candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override;

private:
    void spans(std::u32string_view chars, size_t start, std::u32string_view singletons, bool with_text,
               std::vector<lattice::Candidate> & out) const;

    std::vector<char32_t> high_;  // marks from U+2000 on, ascending
    std::bitset<0x2000>   low_;
    int64_t               weight_;
};

}  // namespace talvex_textnorm::lang::common
