#pragma once

// Short technical tokens: versions (v2.1), dotted number chains, squares, cubes and
// powers of a variable, and codes that mix Latin letters and digits.

#include "../../lattice.h"

#include <string>
#include <string_view>

namespace talvex_textnorm::lang::ar::serial {

// Letters one by one by their names when fewer than four, else as written.
std::string spell_alpha_seg(std::string_view segment);
// Digits as one number when up to three without a leading zero, else one by one.
std::string spell_serial_num(std::string_view segment);

class SerialClassifier : public lattice::Classifier {
public:
    void candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override;
};

}  // namespace talvex_textnorm::lang::ar::serial
