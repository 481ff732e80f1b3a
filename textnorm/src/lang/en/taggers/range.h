#pragma once

// Ranges and approximations read as one spoken name: time ranges (9am-5pm), year ranges
// (1990-1995, 1990-95), sums (1+2+3), number spans with an ellipsis (1...5), mid-1990s,
// and a time or number after "~" (~5pm, ~20).

#include "../../../lattice.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::en::taggers::range {

struct Words {
    std::string words;
    size_t      end;
    int64_t     weight;
};

// The spoken words of a `time` or `date` body, or nothing.
std::optional<std::string> verbalize_fields(std::string_view cls, std::string_view body);
// Every clock time at `start`, spoken (weight 0).
std::vector<Words> time_final(std::u32string_view chars, size_t start);
// Every date reading at `start` covering exactly `digits` digits (and an optional "s"), spoken.
std::vector<Words> date_years(std::u32string_view chars, size_t start, size_t digits);
// The run of digits and commas at `start` as cardinal words with "and", when it reads.
std::optional<Words> with_and(std::u32string_view chars, size_t start);

class Range : public lattice::Classifier {
public:
    void candidates(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override;
};

}  // namespace talvex_textnorm::lang::en::taggers::range
