#include "word.h"

#include "../common.h"
#include "char_util.h"
#include "../../text.h"

namespace talvex_textnorm::lang::ar::word {

namespace {

constexpr int64_t WEIGHT = 100000000;
constexpr int32_t ID = 100;
// Past this many code points a word offers only its next end, so that a run of marks
// takes a number of candidates linear in its length.
constexpr size_t MAX_SPAN = 32;

}  // namespace

void WordClassifier::candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const {
    // A word starts only where one may: inside a run of letters every other start would
    // walk the rest of the run again.
    if (pos >= chars.size() || text::is_lattice_space(chars[pos]) || !char_util::left_edge(chars, pos)) {
        return;
    }
    for (size_t i = pos; i < chars.size() && !text::is_lattice_space(chars[i]); ++i) {
        if (char_util::right_edge(chars, i + 1)) {
            out.push_back({std::string(), i + 1, WEIGHT, ID});
            if (i + 1 - pos >= MAX_SPAN) {
                return;
            }
        }
    }
}

void WordClassifier::materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const {
    std::string written;
    char_util::append_folded(written, chars, start, candidate.end);
    candidate.text.clear();
    common::field(candidate.text, "name", written);
}

}  // namespace talvex_textnorm::lang::ar::word
