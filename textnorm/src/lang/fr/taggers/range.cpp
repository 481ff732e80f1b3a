#include "range.h"

#include "../../common.h"

namespace talvex_textnorm::lang::fr::taggers::range {

void Range::candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const {
    // entre 15-20 °C: entre quinze et vingt.
    const std::optional<common::RangeDash> range = common::range_dash(chars, pos, U",.", U"entre");
    if (!range) {
        return;
    }
    std::string tag;
    common::field(tag, "name", range->after_between ? "et" : "à");
    out.push_back({std::move(tag), pos + 1, 1010000, 0});
}

}  // namespace talvex_textnorm::lang::fr::taggers::range
