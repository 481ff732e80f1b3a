#include "keyed_table.h"

namespace talvex_textnorm::lang::uk {

std::vector<std::string> split_keys(const std::string & keys) {
    std::vector<std::string> out;
    size_t at = 0;
    while (true) {
        const size_t bar = keys.find('|', at);
        out.push_back(keys.substr(at, bar == std::string::npos ? std::string::npos : bar - at));
        if (bar == std::string::npos) {
            return out;
        }
        at = bar + 1;
    }
}

}  // namespace talvex_textnorm::lang::uk
