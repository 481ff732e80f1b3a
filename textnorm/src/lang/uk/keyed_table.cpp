/*
 * Cuts a key column at "|" and copies the pieces, so they outlive the row.
 */
#include "keyed_table.h"

namespace talvex_textnorm::lang::uk {

std::vector<std::string> split_keys(const std::string & keys) {
    const std::vector<std::string_view> parts = common::split(keys, '|');
    return {parts.begin(), parts.end()};
}

}  // namespace talvex_textnorm::lang::uk
