/*
 * Offers a single candidate for a ratio that common::named_ratio finds next to one of the listed
 * words, with both sides spelled as cardinals around «para».
 */
#include "ratio.h"

#include "cardinal.h"

#include "../../common.h"

namespace talvex_textnorm::lang::pt::taggers::ratio {

void Ratio::candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const {
    const std::optional<common::ColonRatio> ratio = common::named_ratio(
        chars, pos,
        {U"dilu", U"propor", U"escala", U"mistur", U"razão", U"relação", U"rácio", U"ratio", U"roe", U"swr"},
        {U"de", U"em", U"na", U"a"});
    // Each step runs only if the one before gave a value, so testing `right` alone proves that
    // ratio and left are set too.
    const std::optional<cardinal::Words> left = ratio ? cardinal::graph_digits(ratio->left) : std::nullopt;
    const std::optional<cardinal::Words> right = left ? cardinal::graph_digits(ratio->right) : std::nullopt;
    if (!right) {
        return;
    }
    lattice::Candidate c{std::string(), ratio->end, weight_, 0};
    common::field(c.text, "name", common::nbsp_for_blanks(left->words + " para " + right->words));
    out.push_back(std::move(c));
}

}  // namespace talvex_textnorm::lang::pt::taggers::ratio
