#pragma once

// The rows of an embedded tab-separated data file of this language: one vector of fields
// per line, lines starting with '#' and empty lines skipped.

#include <string>
#include <vector>

namespace talvex_textnorm::lang::nb {

std::vector<std::vector<std::string>> data_rows(const char * name);

}  // namespace talvex_textnorm::lang::nb
