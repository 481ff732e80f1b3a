#pragma once

// The line reader of the Urdu tables: each line without its line feed and a carriage
// return before it, split at its first TAB; lines without a TAB are skipped.

#include <string_view>
#include <utility>
#include <vector>

namespace talvex_textnorm::lang::ur::taggers {

using TableRow = std::pair<std::string_view, std::string_view>;

// The rows of the embedded data file `name` in file order (views into it); the value keeps
// any further TAB.
std::vector<TableRow> embedded_rows(const char * name);

}  // namespace talvex_textnorm::lang::ur::taggers
