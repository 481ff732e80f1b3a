#pragma once

// Roman numerals of I, V and X as words of their own: an ordinal before a noun or up to ten
// («a II Guerra», «D. Pedro II»), the cardinal above ten after a name or a noun («século
// XXI», «Bento XVI»).

#include "../../../lattice.h"

namespace talvex_textnorm::lang::pt::taggers::roman {

class Roman : public lattice::Classifier {
  public:
    explicit Roman(int64_t weight) : weight_(weight) {}
    void candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view, size_t, lattice::Candidate &) const override {}

  private:
    int64_t weight_;
};

}  // namespace talvex_textnorm::lang::pt::taggers::roman
