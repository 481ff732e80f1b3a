#pragma once

// Decimal fractions with a comma (or, in short numbers, a dot), optionally negative and
// followed by a quantity word, spoken with "целая/целых" and the name of the last place.

#include "../../lattice.h"
#include "cardinal.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::ru::decimal {

struct FractionalGraph {
    uint64_t value = 0;
    size_t   digits = 0;  // 1 to 6
    int      plural = 0;  // the plural class of the value

    std::string render() const;
};

// One to six ASCII digits.
std::optional<FractionalGraph> fractional_graph(std::string_view digits);
// «две целых», in the genitive «двух целых».
std::string render_integer_part(uint64_t value, bool genitive = false);

void span(std::string_view text, size_t end, std::vector<lattice::Candidate> & out);
void materialize(std::string_view text, lattice::Candidate & candidate);

}  // namespace talvex_textnorm::lang::ru::decimal
