#pragma once

// Clock times: h:mm and h:mm:ss, a morning or evening word, a zone and its offset. Hours
// are spoken as feminine ordinals, minutes and seconds as counted phrases.

#include "../../lattice.h"
#include "../../tag.h"

#include <optional>
#include <string>

namespace talvex_textnorm::lang::ar::time {

std::optional<std::string> verbalize(const tag::FieldList & fields);

class TimeClassifier : public lattice::Classifier {
public:
    void candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override;
};

}  // namespace talvex_textnorm::lang::ar::time
