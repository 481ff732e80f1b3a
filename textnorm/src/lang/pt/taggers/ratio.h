#pragma once

// A ratio after or before the word that names it, though it looks like a clock time
// («diluição 1:10», «proporção 1:3»): um para dez.

#include "../../../lattice.h"

namespace talvex_textnorm::lang::pt::taggers::ratio {

class Ratio : public lattice::Classifier {
  public:
    explicit Ratio(int64_t weight) : weight_(weight) {}
    void candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view, size_t, lattice::Candidate &) const override {}

  private:
    int64_t weight_;
};

}  // namespace talvex_textnorm::lang::pt::taggers::ratio
