#pragma once

// Where the visitors of the candidate generator report readings: one candidate per call,
// with the next local id of the span end.

#include "../../lattice.h"

#include <cstdint>
#include <vector>

namespace talvex_textnorm::lang::tr {

class Sink {
  public:
    Sink(std::vector<lattice::Candidate> & out, size_t end) : out_(&out), end_(end) {}

    void add(int64_t weight) {
        out_->push_back({std::string(), end_, weight, next_++});
    }

  private:
    std::vector<lattice::Candidate> * out_;
    size_t end_;
    int32_t next_ = 0;
};

}  // namespace talvex_textnorm::lang::tr
