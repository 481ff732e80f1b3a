#pragma once

// Taggers of listed words: symbols and abbreviations read by a fixed table, and Roman
// numerals after a context word ('thế kỷ XXI', 'chương iv').

#include "../../lattice.h"

namespace talvex_textnorm::lang::vi::taggers {

namespace whitelist {
class Whitelist : public lattice::Classifier {
public:
    void candidates(std::u32string_view chars, size_t position, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override;
};
}  // namespace whitelist

namespace roman {
class Roman : public lattice::Classifier {
public:
    void candidates(std::u32string_view chars, size_t position, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override;
};
}  // namespace roman

}  // namespace talvex_textnorm::lang::vi::taggers
