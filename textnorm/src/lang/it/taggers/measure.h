#pragma once

// Italian measures: a number and a unit (5 km, 2,5 l, 100 km/h), an amount glued to "x"
// or to "-" and letters (3x, 5-km), and letters, "-" and a number.

#include "tagger.h"

#include <string>

namespace talvex_textnorm::lang::it::taggers::measure {

// Unit abbreviations to unit names, singular and plural, blanks as no-break spaces.
const text::Table & singular();
const text::Table & plural();

// Whether the number at `p` has a capital glued to it and a seat, a row, a gate, a runway or a
// bus before it, or is a tyre's load index: posto 23A, pista 27L, bus 12A, R16 91V, whose letter
// is no unit.
bool after_seat(std::u32string_view chars, size_t p);

// One unit reading: a unit, a unit per unit, or "/" and a unit.
struct Unit {
    size_t end;
    int64_t weight;
    const text::Row * first;  // null for a per unit
    const text::Row * per;    // null for a plain unit
    std::string text() const;
};

// Whether a unit reading begins at `pos`, or after one space there.
bool unit_follows(std::u32string_view chars, size_t pos, bool plural_units);

class Measure : public Tagger {
  public:
    using Tagger::Tagger;
    void candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const override;
};

}  // namespace talvex_textnorm::lang::it::taggers::measure
