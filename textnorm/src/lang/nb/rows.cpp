#include "rows.h"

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
        if (line.empty() || line[0] == '#') {
            return;
        }
        std::vector<std::string> fields;
        size_t at = 0;
        while (at <= line.size()) {
            size_t end = line.find('\t', at);
            if (end == std::string_view::npos) {
                end = line.size();
            }
            fields.emplace_back(line.substr(at, end - at));
            at = end + 1;
        }
        rows.push_back(std::move(fields));
    });
    return rows;
}

}  // namespace talvex_textnorm::lang::nb
