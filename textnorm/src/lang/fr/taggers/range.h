#pragma once

// The dash between two numbers of a range or a score, read "à" (pages 12-15, de 10-20 ans,
// 1939–1945, 2-1), "et" after "entre"; the colon of a score, 3:1.

#include "../../../lattice.h"

#include <optional>
#include <string_view>

namespace talvex_textnorm::lang::fr::taggers::range {

// The word between the two numbers of a ratio at `start` after or before the word that
// names it, though it looks like a clock time: une dilution 1:10 is un pour dix, un rapport
// de 16:9 seize à neuf.
std::optional<std::string_view> ratio_join(std::u32string_view chars, size_t start);

class Range final : public lattice::Classifier {
public:
    void candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view, size_t, lattice::Candidate &) const override {}
};

}  // namespace talvex_textnorm::lang::fr::taggers::range
