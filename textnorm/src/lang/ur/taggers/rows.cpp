/*
 * Fetches an embedded Urdu table by name, stops through fatal when its text is empty, and cuts
 * each line holding a TAB into a key view and a value view that point into that text.
 */
#include "rows.h"

#include "../../common.h"

#include "../../../embedded.h"
#include "../../../fatal.h"

#include <string>

namespace talvex_textnorm::lang::ur::taggers {

std::vector<TableRow> embedded_rows(const char * name) {
    const std::string_view text = talvex_textnorm_data(name);
    if (text.empty()) {
        fatal(std::string("Urdu data file missing: ") + name);
    }
    std::vector<TableRow> rows;
    common::for_each_line(text, [&rows](std::string_view line) {
        const size_t tab = line.find('\t');
        if (tab != std::string_view::npos) {
            rows.emplace_back(line.substr(0, tab), line.substr(tab + 1));
        }
    });
    return rows;
}

}  // namespace talvex_textnorm::lang::ur::taggers
