#pragma once

// Numbers with a fractional part, a quantity word or a quantity abbreviation ('3,5',
// ',75', '1.000,5', '5 triệu', '25k', '2tr5'), with an optional leading '-'.

#include "../../lattice.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace talvex_textnorm::lang::vi::taggers::decimal {

class Decimal : public lattice::Classifier {
public:
    // Whether a reading of this end and cost gets its text formatted.
    using Want = std::function<bool(size_t end, int64_t cost)>;
    // Receives each reading: its end, its fields (empty unless wanted) and its cost.
    using Emit = std::function<void(size_t end, std::string fields, int64_t cost)>;

    void candidates(std::u32string_view chars, size_t position, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override;

    // Every unsigned reading from `start` that has a fractional part, a quantity word or an
    // abbreviation, in a fixed order; a bare integer gives none.
    static void scan_positive(std::u32string_view chars, size_t start, const Want & want, const Emit & emit);

    // The end of quantity word `word` (0 to 7 of "nghìn tỷ", "triệu tỷ", "tỷ tỷ", "nghìn",
    // "triệu", "trăm", "linh", "tỷ"; each is its own spoken form) written at `position`.
    static std::optional<size_t> match_quantity_word(std::u32string_view chars, size_t position, size_t word);
};

}  // namespace talvex_textnorm::lang::vi::taggers::decimal
