/*
 * Offers a one-character candidate for each Greek punctuation mark.
 */
#include "punctuation.h"

#include "../../common.h"
#include "tokenize_and_classify.h"

namespace talvex_textnorm::lang::el::taggers::punctuation {

namespace {

constexpr int64_t MARK_WEIGHT = 1100000;

}  // namespace

void GreekPunctuation::candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const {
    // "..." gives one candidate at each of its three positions.
    if (pos < chars.size() && is_mark(chars[pos])) {
        // The text stays empty, as many candidates may be made; materialize() fills in the tag
        // from the mark at the start position.
        out.push_back({std::string(), pos + 1, MARK_WEIGHT, 0});
    }
}

void GreekPunctuation::materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const {
    std::string mark;
    common::append_chars(mark, chars.substr(start, 1));
    candidate.text = tokenize_and_classify::name_tag(mark);
}

}  // namespace talvex_textnorm::lang::el::taggers::punctuation
