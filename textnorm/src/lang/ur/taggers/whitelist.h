#pragma once

// Fixed abbreviations, honorific marks and symbols as Urdu words, and capital-letter
// initialisms (U.S.A., U. S. A) spelled as their letters.

#include "rows.h"
#include "sink.h"

#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::ur::taggers::whitelist {

// The table rows (text, reading), in the order they are compared.
const std::vector<TableRow> & WHITELIST_ROWS();

void classify(std::string_view text, size_t end, Sink & sink);

}  // namespace talvex_textnorm::lang::ur::taggers::whitelist
