#pragma once

// Codes of letters, digit groups and symbols (AB-123, B2B, #5, x^2) read as one spoken
// name: letters as written, digit groups as numbers or digits, symbols by their names.

#include "../../../lattice.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace talvex_textnorm::lang::en::taggers::serial {

// (symbol, word) sorted by symbol, the first row of a symbol winning.
const std::vector<std::pair<char32_t, std::string>> & SYMBOLS();

struct Reading {
    std::string text;  // empty while LAZY is set
    int64_t     weight;
};

// The span checked as a code of separated groups; with `render` false the text is empty.
std::optional<std::string> parse(std::u32string_view span, bool render);
std::optional<Reading> serial(std::u32string_view span);
// The `name` field of a spoken code, its spaces written as U+00A0.
std::string tag(std::string_view text);

class Serial : public lattice::Classifier {
public:
    void candidates(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override;
};

}  // namespace talvex_textnorm::lang::en::taggers::serial
