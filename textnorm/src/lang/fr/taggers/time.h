#pragma once

// French clock times and durations written with "h" or a colon: 14h30, 8h, 14:30, 1h30 as
// "quatorze heures trente", "huit heures", "une heure trente"; and with the units apart:
// 2 h 15 min, 45 min.

#include "../../../lattice.h"

namespace talvex_textnorm::lang::fr::taggers::time {

class Time final : public lattice::Classifier {
public:
    void candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view, size_t, lattice::Candidate &) const override {}
};

}  // namespace talvex_textnorm::lang::fr::taggers::time
