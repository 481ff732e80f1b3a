/*
 * Passes the table name straight to the shared TSV reader.
 */
#include "data.h"

#include "../common.h"

namespace talvex_textnorm::lang::pl {

std::vector<std::vector<std::string>> data_rows(const char * name) {
    return common::tsv_rows(name);
}

}  // namespace talvex_textnorm::lang::pl
