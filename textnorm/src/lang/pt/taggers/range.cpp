/*
 * Offers the spoken word for a dash that common::spaced_range accepts at this position. The
 * candidate ends at pos + 1, so it covers the dash alone and leaves the numbers on both sides to
 * others.
 */
#include "range.h"

#include "../../common.h"

namespace talvex_textnorm::lang::pt::taggers::range {

void Range::candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const {
    const std::optional<common::RangeDash> range =
        common::spaced_range(chars, pos, {0, common::FallingRange::score, true, false, U",.:/", U"", U"entre"});
    if (!range) {
        return;
    }
    lattice::Candidate c{std::string(), pos + 1, weight_, 0};
    common::field(c.text, "name", range->after_between ? "e" : "a");
    out.push_back(std::move(c));
}

}  // namespace talvex_textnorm::lang::pt::taggers::range
