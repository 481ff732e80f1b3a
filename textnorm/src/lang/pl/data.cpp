#include "data.h"

#include "../common.h"

#include "../../embedded.h"
#include "../../fatal.h"

#include <string_view>

namespace talvex_textnorm::lang::pl {

std::vector<std::vector<std::string>> data_rows(const char * name) {
    const std::string_view bytes = talvex_textnorm_data(name);
    if (bytes.empty()) {
        fatal(std::string("missing embedded table ") + name);
    }
    std::vector<std::vector<std::string>> rows;
    common::for_each_line(bytes, [&rows](std::string_view line) {
        if (line.empty() || line[0] == '#') {
            return;
        }
        std::vector<std::string> fields;
        size_t from = 0;
        for (;;) {
            const size_t tab = line.find('\t', from);
            fields.emplace_back(line.substr(from, tab == std::string_view::npos ? std::string_view::npos : tab - from));
            if (tab == std::string_view::npos) {
                break;
            }
            from = tab + 1;
        }
        rows.push_back(std::move(fields));
    });
    return rows;
}

}  // namespace talvex_textnorm::lang::pl
