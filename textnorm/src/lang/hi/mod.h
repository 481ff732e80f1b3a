#pragma once

// The Hindi grammar: one union classifier that grows spans from every start position and
// runs the Hindi taggers on them, first without tag texts and again, for the chosen
// candidates only, with them; the per-thread build flag, the embedded-table readers and
// the character tests the taggers share.

#include "../../pipeline.h"
#include "../punctuation.h"
#include "../common.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace talvex_textnorm::lang::hi {

namespace lazy {
// True while tag texts are to be written; false during the candidate pass. A thread that
// never changed it builds texts, so the readers answer in words when called directly.
// (Plain __thread: a thread_local read from other files goes through a wrapper
// that the undefined behaviour sanitizer reports as a load through a null pointer.)
extern __thread bool BUILD;

inline bool build() { return BUILD; }
inline void set_build(bool value) { BUILD = value; }
// Sets BUILD for a scope.
using Restore = common::ScopedFlag<build, set_build>;

// The text `make` writes while BUILD is set; an empty text, without running it, otherwise.
template <typename Make> std::string tag(Make && make) { return common::text_if(BUILD, std::forward<Make>(make)); }
}  // namespace lazy

// The bytes of the embedded data file `name`; a missing file is an internal failure.
std::string_view data(const char * name);
// The value of the first line of a tab-separated text whose key is `key`.
std::optional<std::string_view> tsv_value(std::string_view text, std::string_view key);
bool                            tsv_has_key(std::string_view text, std::string_view key);
// The rows of the embedded table `name` by key (a later row of a key replaces an earlier
// one), and its non-empty lines; views into the table text.
using TextMap = std::unordered_map<std::string_view, std::string_view>;
TextMap                       map_of(const char * name);
std::vector<std::string_view> lines_of(const char * name);
// The value of `key` in `map`, if any.
std::optional<std::string_view> find(const TextMap & map, std::string_view key);

// An ASCII or Devanagari digit, and its value (-1 for any other character).
inline int digit_value(char32_t c) {
    return common::digit_value(c, 0x0966);
}
inline bool is_digit(char32_t c) {
    return digit_value(c) >= 0;
}
// The byte length of the UTF-8 character at byte `pos`, and the character itself.
inline size_t char_len(std::string_view text, size_t pos) {
    const unsigned char b = static_cast<unsigned char>(text[pos]);
    const size_t len = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    return len < text.size() - pos ? len : text.size() - pos;
}
inline char32_t char_at(std::string_view text, size_t pos) {
    const size_t len = char_len(text, pos);
    const unsigned char b = static_cast<unsigned char>(text[pos]);
    char32_t c = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
    for (size_t i = 1; i < len; ++i) {
        c = (c << 6) | (static_cast<unsigned char>(text[pos + i]) & 0x3F);
    }
    return c;
}
// The number of code points of UTF-8 text.
inline size_t char_count(std::string_view text) {
    size_t n = 0;
    for (char b : text) {
        n += (static_cast<unsigned char>(b) & 0xC0) != 0x80;
    }
    return n;
}
// Whether every character of UTF-8 `text` is a digit (false for an empty text).
bool all_digits(std::string_view text);
// Whether `text` starts with an ASCII or a Devanagari zero.
bool starts_with_zero(std::string_view text);

// Candidate identifiers: the tagger that writes the tag text again.
enum Category : int32_t {
    WHITELIST = 0,
    CARDINAL = 1,
    DECIMAL = 2,
    FRACTION = 3,
    DATE = 4,
    TIME = 5,
    MEASURE = 6,
    MONEY = 7,
    TELEPHONE = 8,
    ORDINAL = 9,
    ELECTRONIC = 10,
    SERIAL = 11,
    ROMAN = 12,
    WORD = 13,
    // A reading that hangs on the characters around its span ("गीता 2:47", "2h 15m").
    CONTEXT = 14,
};

class Union : public lattice::Classifier {
public:
    Union();
    bool is_mark(char32_t c) const { return marks_.is_mark(c); }
    void candidates(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override;

private:
    common::Punctuation marks_;
};

// The core's punctuation spans, less the runs of marks that hold a percent sign.
class HindiPunctuation : public lattice::Classifier {
public:
    HindiPunctuation();
    void candidates(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override;

private:
    common::Punctuation marks_;
};

class Hindi : public pipeline::Grammar {
public:
    Hindi();

    std::string_view code() const override { return "hi"; }
    lattice::Shape shape() const override { return lattice::Shape::of(0); }
    const pipeline::Classifiers & classifiers() const override { return classifiers_; }
    const lattice::Classifier * punct() const override { return &punct_; }
    // "10-3=7" is read as "10 − 3=7", "5×10³" as "5 × 10³", "x-3=7" with the letter's name.
    std::optional<std::u32string> pre_classify(std::u32string_view chars) const override;
    std::optional<std::string> verbalize(const tag::FieldList & fields) const override;
    std::string post_process(std::string text) const override;

private:
    Union union_;
    common::NotEqual not_equal_;
    common::MinusBetween minus_;
    common::SpacedSign times_;
    common::SpacedSign equals_;
    common::GluedFormula formula_;
    HindiPunctuation punct_;
    pipeline::Classifiers classifiers_;
};

// The grammar of code "hi", built on first use.
const pipeline::Grammar & grammar();

}  // namespace talvex_textnorm::lang::hi
