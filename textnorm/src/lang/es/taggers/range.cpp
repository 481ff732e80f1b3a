#include "range.h"

#include "../mod.h"

#include "../../common.h"

namespace talvex_textnorm::lang::es::taggers::range {

namespace {

// Below a dash read as a mark.
constexpr int64_t WEIGHT = 2000000;

}  // namespace

void candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) {
    // Sides of a clock time or a date (8:30-12:30, 1/5-3/5) are no range either.
    const std::optional<common::RangeDash> range = common::range_dash(chars, pos, U",.:/", U"entre");
    if (!range) {
        return;
    }
    out.push_back({name_tag(range->after_between ? "y" : "a"), pos + 1, WEIGHT, 0});
}

}  // namespace talvex_textnorm::lang::es::taggers::range
