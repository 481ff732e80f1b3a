#pragma once

// Decimal numbers: an integer, a separator, one to four fraction digits read as a count
// of tenths, hundredths, thousandths or ten-thousandths, and an optional scale word.

#include "../../lattice.h"
#include "../../tag.h"

#include <optional>
#include <string>

namespace talvex_textnorm::lang::ar::decimal {

// The words of the whole or decimal number from `a` to `end`: "6.02" ستة واثنان من مئة.
std::string number_text(std::u32string_view chars, size_t a, size_t end);

std::optional<std::string> verbalize(const tag::FieldList & fields);

class DecimalClassifier : public lattice::Classifier {
public:
    void candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override;
};

}  // namespace talvex_textnorm::lang::ar::decimal
