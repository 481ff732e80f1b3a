#pragma once

// The Greek punctuation classifier: every mark of GREEK_MARKS is a candidate of its own.

#include "../../../lattice.h"

#include <string_view>

namespace talvex_textnorm::lang::el::taggers::punctuation {

// ASCII marks (without the backslash), the middle dot, the ano teleia, the Greek question
// mark, guillemets, quotation marks, dashes, the ellipsis and square brackets.
constexpr std::u32string_view GREEK_MARKS =
    U"!#$%&'()*+,-./:;<=>?@^_`{|}~\"\u00B7\u0387\u037E\u00AB\u00BB\u201E\u201C\u201D\u2018\u2019\u2013\u2014"
    U"\u2026[]";

inline bool is_mark(char32_t c) {
    return GREEK_MARKS.find(c) != std::u32string_view::npos;
}

class GreekPunctuation : public lattice::Classifier {
  public:
    void candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override;
};

}  // namespace talvex_textnorm::lang::el::taggers::punctuation
