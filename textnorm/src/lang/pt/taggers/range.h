#pragma once

// An en dash with a blank on each side between two numbers, a range: «5 – 10 km» cinco a dez
// quilômetros, «entre 10 – 20» entre dez e vinte.

#include "../../../lattice.h"

namespace talvex_textnorm::lang::pt::taggers::range {

class Range : public lattice::Classifier {
  public:
    explicit Range(int64_t weight) : weight_(weight) {}
    void candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view, size_t, lattice::Candidate &) const override {}

  private:
    int64_t weight_;
};

}  // namespace talvex_textnorm::lang::pt::taggers::range
