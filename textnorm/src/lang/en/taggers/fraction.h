#pragma once

// Fractions: numerator and denominator joined by a slash (3/4, 3 / 4, 1/4th), vulgar
// fraction characters (½), and mixed numbers (2 1/2, 2½, 2 ½).

#include "../../../lattice.h"
#include "../graph_utils.h"
#include "../records.h"

#include <functional>
#include <string>

namespace talvex_textnorm::lang::en::taggers::fraction {

// Every fraction reading that starts at `start`, all of weight 0.
void fraction_spans(std::u32string_view chars, size_t start, graph_utils::Outs<FracR> & out);
// A slash fraction or a fraction character begins at `position`.
bool pair_or_glyph_at(std::u32string_view chars, size_t position);

struct Number {
    bool   accepted = false;
    size_t run_end = 0;
};
// The run of digits and commas at `position`, accepted when it has at most 32 characters
// and a cardinal reading.
Number cardinal(std::u32string_view chars, size_t position);

using PairStep = std::function<void(size_t end, size_t num_start, size_t num_end, size_t den_start, size_t den_end)>;
// Numerator, "/" or " / ", denominator from `position`: the plain end, then one end after
// each denominator suffix that follows.
void num_den(std::u32string_view chars, size_t position, const PairStep & step);

void write_into(std::string & out, std::u32string_view chars, const FracR & record);
// "120 over 80" for a pair above one with a denominator of ten or more (blood pressure),
// whose ordinal plural would be no reading at all; empty for other fractions.
std::string over_words(std::u32string_view chars, const FracR & record);
std::string tag(std::u32string_view chars, const FracR & record);
// Empty while LAZY is set.
std::string text_of(std::u32string_view chars, const FracR & record);

class Fraction : public lattice::Classifier {
public:
    void candidates(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override;
};

}  // namespace talvex_textnorm::lang::en::taggers::fraction
