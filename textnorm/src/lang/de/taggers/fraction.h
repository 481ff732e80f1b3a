#pragma once

// The German fraction scanner (3/4, 1 1/2, 3 / 4, each with an optional minus) and the
// fraction tagger; the money and measure taggers scan with it too.

#include "decimal.h"

namespace talvex_textnorm::lang::de::taggers::fraction {

using decimal::Extent;
using decimal::MayEnd;

// One fraction reading.
struct Frac {
    std::optional<Extent> integer;  // the whole number of a mixed number
    Extent                numerator;
    Extent                denominator;
    bool                  negative = false;

    // Appends the fields of a fraction tag, the order mark included.
    void fields(std::u32string_view chars, common::TagWriter & tag) const;
};

using EmitFrac = std::function<void(size_t end, int64_t cost, const Frac & reading)>;

// The fraction readings that begin at `pos`, a leading "-" included.
void fst(std::u32string_view chars, size_t pos, const MayEnd & may_end, const EmitFrac & emit);
// Finishes `partial` from the slash on at `p`.
void rest(std::u32string_view chars, size_t p, const Frac & partial, int64_t cost, const MayEnd & may_end,
          const EmitFrac & emit);

// The numerator and denominator words a fraction sign writes: ½ is eins and zwei.
std::optional<std::pair<std::string_view, std::string_view>> sign_parts(char32_t sign);

class Fraction : public Spans {
public:
    bool may_start(char32_t c) const override;
    void spans(std::u32string_view chars, size_t pos, Sink & sink) const override;
};

}  // namespace talvex_textnorm::lang::de::taggers::fraction
