#pragma once

// French clock times and durations written with "h" or a colon: 14h30, 8h, 14:30, 1h30 as
// "quatorze heures trente", "huit heures", "une heure trente"; and with the units apart:
// 2 h 15 min, 45 min; with a point in a span of them, 8.30–16.30.

#include "../../../lattice.h"

#include <optional>

namespace talvex_textnorm::lang::fr::taggers::time {

// Where the first of two clock times that the dash at `pos` joins starts, 9h-18h, 8.30–16.30:
// the dash reads "à", "et" after "entre". Nothing for any other dash.
std::optional<size_t> clock_span_dash(std::u32string_view chars, size_t pos);
// Whether a clock time written with a point starts at `pos` as a word, at one end of such a
// span: 8.30 of 8.30–16.30 is no decimal.
bool dotted_clock(std::u32string_view chars, size_t pos);

class Time final : public lattice::Classifier {
public:
    void candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view, size_t, lattice::Candidate &) const override {}
};

}  // namespace talvex_textnorm::lang::fr::taggers::time
