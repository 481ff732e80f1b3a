#pragma once

// Reading the embedded Indonesian tables: tab-separated texts, split at the first tab
// of each line; a line without a tab (a header comment, an empty line) is skipped.

#include "../../embedded.h"
#include "../../fatal.h"
#include "../common.h"

#include <string>
#include <string_view>
#include <unordered_map>

namespace talvex_textnorm::lang::id {

// The bytes of an embedded table; a missing one is an internal failure.
std::string_view data_text(const char * name);

// Calls `row(key, value)` for every line of the table that holds a tab.
template <class Row>
void for_each_row(const char * name, Row && row) {
    common::for_each_line(data_text(name), [&](std::string_view line) {
        const size_t tab = line.find('\t');
        if (tab == std::string_view::npos) {
            return;
        }
        row(line.substr(0, tab), line.substr(tab + 1));
    });
}

// Calls `entry(line)` for every line of a one-column list that is neither empty nor a
// '#' comment.
template <class Entry>
void for_each_entry(const char * name, Entry && entry) {
    common::for_each_line(data_text(name), [&](std::string_view line) {
        if (!line.empty() && line[0] != '#') {
            entry(line);
        }
    });
}

using Map = std::unordered_map<std::string, std::string>;

// The rows of a table as a map; a later key replaces an earlier one.
Map index(const char * name);

// The value of `key`, or null.
const std::string * find(const Map & map, std::string_view key);

}  // namespace talvex_textnorm::lang::id
