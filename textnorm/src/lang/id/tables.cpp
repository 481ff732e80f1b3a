/*
 * Fetches embedded tables and looks up their rows; index reads through for_each_row and so through
 * data_text, where an empty table counts as missing and ends in fatal.
 */
#include "tables.h"

namespace talvex_textnorm::lang::id {

std::string_view data_text(const char * name) {
    const std::string_view text = talvex_textnorm_data(name);
    if (text.empty()) {
        fatal(std::string("missing Indonesian table ") + name);
    }
    return text;
}

Map index(const char * name) {
    Map map;
    for_each_row(name, [&](std::string_view key, std::string_view value) { map[std::string(key)] = value; });
    return map;
}

// The pointer refers into the map, so the map must outlive it.
const std::string * find(const Map & map, std::string_view key) {
    const auto it = map.find(std::string(key));
    return it == map.end() ? nullptr : &it->second;
}

}  // namespace talvex_textnorm::lang::id
