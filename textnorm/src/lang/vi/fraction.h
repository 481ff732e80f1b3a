#pragma once

// Fractions with a slash ('3/4', '12⁄25'), vulgar fraction characters ('½') and mixed
// numbers ('1½', '1 ½', '2 3/4', '1.000 ½'), with an optional leading '-'.

#include "../../lattice.h"

#include <cstdint>
#include <functional>
#include <string>

namespace talvex_textnorm::lang::vi::taggers::fraction {

// Whether a reading of this end and cost gets its fields written.
using Want = std::function<bool(size_t end, int64_t cost)>;
// Receives each reading: its end, its fields (empty unless wanted) and its cost.
using Emit = std::function<void(size_t end, std::string fields, int64_t cost)>;

class Fraction : public lattice::Classifier {
public:
    void candidates(std::u32string_view chars, size_t position, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override;
};

// Every fraction reading of the unsigned number at `start`, in a fixed order.
void scan_fraction_readings(std::u32string_view chars, size_t start, const Want & want, const Emit & emit);

bool is_vulgar_fraction(char32_t c);

}  // namespace talvex_textnorm::lang::vi::taggers::fraction
