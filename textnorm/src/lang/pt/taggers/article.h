#pragma once

// The number of an article or a section of a law from ten on, «art. 483.º», «§ 11.º», as its
// cardinal (artigo quatrocentos e oitenta e três); up to nine it stays an ordinal. A letter
// after a dash follows the number: «art. 12.º-A» artigo doze A, «art. 3.º-A» artigo terceiro A.

#include "../../../lattice.h"

namespace talvex_textnorm::lang::pt::taggers::article {

class Article : public lattice::Classifier {
  public:
    explicit Article(int64_t weight) : weight_(weight) {}
    void candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view, size_t, lattice::Candidate &) const override {}

  private:
    int64_t weight_;
};

}  // namespace talvex_textnorm::lang::pt::taggers::article
