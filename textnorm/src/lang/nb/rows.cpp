/*
 * Copies the lines of an embedded table into owned strings, so the rows do not depend on the
 * embedded bytes; a table with no bytes goes to fatal, not to an empty result.
 */
#include "rows.h"

#include "pieces.h"

#include "../common.h"

#include "../../embedded.h"
#include "../../fatal.h"

namespace talvex_textnorm::lang::nb {

std::vector<std::vector<std::string>> data_rows(const char * name) {
    const std::string_view bytes = talvex_textnorm_data(name);
    if (bytes.empty()) {
        fatal(std::string("missing embedded table ") + name);
    }
    std::vector<std::vector<std::string>> rows;
    common::for_each_line(bytes, [&](std::string_view line) {
        // A '#' counts only as the first character, so a field further on may hold one.
        if (line.empty() || line[0] == '#') {
            return;
        }
        std::vector<std::string> fields;
        for (const std::string_view field : split(line, '\t')) {
            fields.emplace_back(field);
        }
        rows.push_back(std::move(fields));
    });
    return rows;
}

}  // namespace talvex_textnorm::lang::nb
