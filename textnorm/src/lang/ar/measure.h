#pragma once

// Measures: a number and a unit in either order (5 كم, كم 5, 2.5kg, 1/2 kg, 5-10 km), a
// number with "x" or a hyphenated word (10x, 64-bit) and a word with a hyphenated number
// (Covid-19); the unit tables and the measure verbalizer.

#include "../../lattice.h"
#include "../../tag.h"
#include "../../text.h"

#include <optional>
#include <string>

namespace talvex_textnorm::lang::ar::measure {

// Units as written and their Arabic names.
const text::Table & measurements();
// Every unit, "/unit", "unit/", "unit/unit" and "unitunit/" with its spoken words, the
// words joined by U+00A0.
const text::Table & units();
// Whether a unit may begin with `c`.
bool is_unit_initial(char32_t c);

std::optional<std::string> verbalize(const tag::FieldList & fields);

class MeasureClassifier : public lattice::Classifier {
public:
    void candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override;
};

}  // namespace talvex_textnorm::lang::ar::measure
