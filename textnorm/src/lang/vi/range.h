#pragma once

// Ranges: two endpoints joined by '-' or an en dash, with at most one space on each side
// ('5-10', '10:00 - 11:30', '2010–2020', '5 km - 10 km', '5-10 triệu đồng'). Every endpoint is spoken when it
// is found, so a candidate carries both spoken endpoints joined by "đến".

#include "../../lattice.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::vi::taggers::range {

// One spoken reading of one endpoint.
struct Endpoint {
    std::string spoken;
    size_t      end;
    int64_t     cost;
};

// The words of one token's tag text ("cardinal { ... }"), or nothing when it does not
// parse or cannot be spoken.
std::optional<std::string> verbalize_tagged(std::string_view tag);

// Every reading of an endpoint at `position`: cardinals, decimals, amounts of money,
// measures, times and dates, in this order.
void scan_any_endpoint(std::u32string_view chars, size_t position, std::vector<Endpoint> & out);

// Writes its tag texts in its candidates.
class Range : public lattice::Classifier {
public:
    void candidates(std::u32string_view chars, size_t position, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view, size_t, lattice::Candidate &) const override {}
};

}  // namespace talvex_textnorm::lang::vi::taggers::range
