#pragma once

// Whole numbers in digits, plain ('2024', '007') or with group dots ('1.000.000'), with
// an optional leading '-'; their tag texts are written only for kept candidates.

#include "../../lattice.h"
#include "numbers.h"

namespace talvex_textnorm::lang::vi::taggers::cardinal {

class Cardinal : public lattice::Classifier {
public:
    void candidates(std::u32string_view chars, size_t position, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override;

    // Append a whole cardinal tag text; on failure the string may hold an unfinished tag.
    static graph_utils::Cost spell(const char * digits, size_t length, bool negative, std::string & out);
    static graph_utils::Cost spell_grouped(const char * digits, size_t length, bool negative, std::string & out);
};

}  // namespace talvex_textnorm::lang::vi::taggers::cardinal
