#pragma once

// Measures: a number ('12', '1.000', '2,5', '1 1/2', '½', with an optional '-') and a
// written unit after at most one space ('12 km', '50%', '60 km/h'). Candidates carry no
// tag text; the one kept is written by scanning again for its end and cost.

#include "../../lattice.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace talvex_textnorm::lang::vi::taggers::measure {

// The end and cost of the one reading a scan should write.
struct Selection {
    size_t  end;
    int64_t cost;
};

// Receives each reading: its end, its tag text (empty unless wanted) and its cost.
using Output = std::function<void(size_t end, std::string tag, int64_t cost)>;

class Measure : public lattice::Classifier {
public:
    void candidates(std::u32string_view chars, size_t position, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override;

    // Every measure reading at `position`, in a fixed order. With a selection only the
    // first reading of its end and cost is handed on, and the scan then stops.
    static void scan_selected(std::u32string_view chars, size_t position, std::optional<Selection> selection,
                              bool text_wanted, const Output & output);
};

// A reading's cost as a candidate weight and back, wrapping like unsigned 64-bit sums.
int64_t weight_of(int64_t cost);
int64_t cost_of(int64_t weight);

}  // namespace talvex_textnorm::lang::vi::taggers::measure
