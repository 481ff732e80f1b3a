#pragma once

// The fallback tagger: the text itself as `name` tokens, whole chunks or the parts of a
// chunk that another tagger's reading may leave over.

#include "../../../lattice.h"

#include <cstdint>
#include <vector>

namespace talvex_textnorm::lang::fr::taggers::word {

// Where words may start and end inside chunks, computed once per text.
struct Plan {
    std::vector<uint8_t>  starts;    // per character
    std::vector<uint8_t>  ends;      // per position, 0 to the length
    std::vector<uint32_t> word_end;  // per character: the end of its chunk, 0 for blanks
    const char32_t *      text = nullptr;
    size_t                length = 0;

    void build(std::u32string_view chars);
};

class Word final : public lattice::Classifier {
public:
    void candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view chars, size_t pos, lattice::Candidate & candidate) const override;
};

}  // namespace talvex_textnorm::lang::fr::taggers::word
