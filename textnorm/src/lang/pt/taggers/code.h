#pragma once

// Numbers said in parts: a version in three or more numbers joined by full stops («versão
// 2.4.1»: dois ponto quatro ponto um), a code with a leading zero, digit by digit («01304»:
// zero um três zero quatro), a number in e-notation («3.2e5») and a video's lines («1080p»).

#include "../../../lattice.h"

namespace talvex_textnorm::lang::pt::taggers::code {

class Code : public lattice::Classifier {
  public:
    explicit Code(int64_t weight) : weight_(weight) {}
    void candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view, size_t, lattice::Candidate &) const override {}

  private:
    int64_t weight_;
};

}  // namespace talvex_textnorm::lang::pt::taggers::code
