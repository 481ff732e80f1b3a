#pragma once

// The rows of a Greek data file, without its comment lines (those starting with "#"),
// each padded to four fields so that an empty last column reads as an empty field.

#include "../common.h"

#include <algorithm>
#include <string>
#include <vector>

namespace talvex_textnorm::lang::el {

inline std::vector<std::vector<std::string>> data_rows(const char * name) {
    std::vector<std::vector<std::string>> rows = common::embedded_rows(name);
    std::vector<std::vector<std::string>> kept;
    for (std::vector<std::string> & row : rows) {
        if (!row.empty() && !common::starts_with(row[0], "#")) {
            row.resize(std::max<size_t>(row.size(), 4));
            kept.push_back(std::move(row));
        }
    }
    return kept;
}

}  // namespace talvex_textnorm::lang::el
