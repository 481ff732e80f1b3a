#pragma once

// What every Arabic classifier tests at the edges of its readings, the reading of the
// three digit sets, and the wrapper that reads a symbol before a number as a word.

#include "../../lattice.h"
#include "../common.h"
#include "../punctuation.h"
#include "../../text.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace talvex_textnorm::lang::ar {

// The grammar's punctuation classifier; also the mark set of every edge test.
const common::Punctuation & punct();

namespace char_util {

// A blank or a punctuation mark.
inline bool is_boundary(char32_t c) {
    return text::is_lattice_space(c) || punct().is_mark(c);
}
// A reading may start at p: the start of the text or a boundary before it.
inline bool left_edge(std::u32string_view chars, size_t p) {
    return p == 0 || is_boundary(chars[p - 1]);
}
// A reading may end at e: the end of the text or a boundary there.
inline bool right_edge(std::u32string_view chars, size_t e) {
    return e >= chars.size() || is_boundary(chars[e]);
}

// A letter of the Arabic alphabet (hamza to ya).
inline bool is_arabic_letter(char32_t c) {
    return c >= 0x621 && c <= 0x64A;
}

// The value of an ASCII, Arabic-Indic or extended Arabic-Indic digit, or -1.
inline int digit_value(char32_t c) {
    if (c >= '0' && c <= '9') {
        return static_cast<int>(c - '0');
    }
    if (c >= 0x660 && c <= 0x669) {
        return static_cast<int>(c - 0x660);
    }
    if (c >= 0x6F0 && c <= 0x6F9) {
        return static_cast<int>(c - 0x6F0);
    }
    return -1;
}
inline bool is_digit(char32_t c) {
    return digit_value(c) >= 0;
}
using common::char_at;
// An ASCII digit at i; none past the end.
inline bool ascii_digit_at(std::u32string_view chars, size_t i) {
    return common::is_ascii_digit(char_at(chars, i));
}
// A digit of any of the three sets at i; none past the end.
inline bool digit_at(std::u32string_view chars, size_t i) {
    return is_digit(char_at(chars, i));
}
// '-' or the minus sign.
inline bool is_minus(char32_t c) {
    return c == '-' || c == 0x2212;
}
// Where the digits of a signed number start: past the sign and one space after it. A hyphen with
// blanks on both sides after a word parts a list ("برجر 250 غ - 39 ريال"), no sign.
inline size_t after_sign(std::u32string_view chars, size_t p, bool & negative) {
    // (A lone letter is a variable, "س - 5", unless a number stands before it as its unit.)
    const bool word_before = p >= 2 && chars[p - 1] == ' ' && !is_boundary(chars[p - 2]) && !is_digit(chars[p - 2]);
    const bool lone_letter = word_before && (p == 2 || is_boundary(chars[p - 3]));
    const bool unit = lone_letter && p >= 5 && chars[p - 3] == ' ' && is_digit(chars[p - 4]);
    const bool parting =
        char_at(chars, p) == '-' && char_at(chars, p + 1) == ' ' && word_before && (!lone_letter || unit);
    negative = p < chars.size() && is_minus(chars[p]) && !parting;
    if (!negative) {
        return p;
    }
    return char_at(chars, p + 1) == ' ' ? p + 2 : p + 1;
}
// Appends chars[from, to) with the Arabic digits written as ASCII and the Arabic decimal
// and thousands marks between two digits as '.' and ','.
void append_folded(std::string & out, std::u32string_view chars, size_t from, size_t to);
// The value of every digit in chars[from, to), skipping everything else; saturates.
uint64_t digits_value(std::u32string_view chars, size_t from, size_t to);
// The tag text of a `name` token holding `words`, their blanks written as U+00A0.
std::string name_field(std::string_view words);
// Whether chars at `pos` spell the UTF-8 `word`.
bool spells(std::u32string_view chars, size_t pos, std::string_view word);
// The number of code points of UTF-8 `word`.
size_t char_count(std::string_view word);

// While a Prefixed classifier writes the reading after its symbol: the text before the
// symbol and the symbol's word; both empty otherwise.
struct PrefixContext {
    std::u32string_view before;
    std::string_view word;
};
const PrefixContext & prefix_context();

// Wraps a category classifier: its own readings, and the same readings after one of the
// symbols ~ ≈ § §§ © ± (and one space), which the wrapper speaks as a word token first.
class Prefixed : public lattice::Classifier {
public:
    explicit Prefixed(std::unique_ptr<lattice::Classifier> inner) : inner_(std::move(inner)) {}

    void candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override;

private:
    std::unique_ptr<lattice::Classifier> inner_;
};

}  // namespace char_util
}  // namespace talvex_textnorm::lang::ar
