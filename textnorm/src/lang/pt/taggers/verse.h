#pragma once

// A chapter and a verse after a book of the Bible («João 3:16», «Salmos 23:1-6»): capítulo
// três, versículo dezesseis, no clock time.

#include "../../../lattice.h"

namespace talvex_textnorm::lang::pt::taggers::verse {

class Verse : public lattice::Classifier {
  public:
    explicit Verse(int64_t weight) : weight_(weight) {}
    void candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view, size_t, lattice::Candidate &) const override {}

  private:
    int64_t weight_;
};

}  // namespace talvex_textnorm::lang::pt::taggers::verse
