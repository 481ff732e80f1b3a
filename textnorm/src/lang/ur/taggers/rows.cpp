#include "rows.h"

#include "../../../embedded.h"
#include "../../../fatal.h"

#include <string>

namespace talvex_textnorm::lang::ur::taggers {

std::vector<TableRow> year_suffix_rows(std::string_view text) {
    std::vector<TableRow> rows;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view line = text.substr(at, end - at);
        at = end + 1;
        while (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        const size_t tab = line.find('\t');
        if (tab != std::string_view::npos) {
            rows.emplace_back(line.substr(0, tab), line.substr(tab + 1));
        }
    }
    return rows;
}

std::vector<TableRow> embedded_rows(const char * name) {
    const std::string_view text = talvex_textnorm_data(name);
    if (text.empty()) {
        fatal(std::string("Urdu data file missing: ") + name);
    }
    return year_suffix_rows(text);
}

}  // namespace talvex_textnorm::lang::ur::taggers
