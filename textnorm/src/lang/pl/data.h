#pragma once

// The embedded word tables of the Polish grammar: lines of tab-separated fields.

#include <string>
#include <vector>

namespace talvex_textnorm::lang::pl {

// The fields of every line of the embedded file `name`; lines starting with '#' and empty
// lines are skipped, a trailing carriage return is dropped. A missing file is an internal
// failure.
std::vector<std::vector<std::string>> data_rows(const char * name);

}  // namespace talvex_textnorm::lang::pl
