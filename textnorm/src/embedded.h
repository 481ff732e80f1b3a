#pragma once

// The data files of textnorm/data, compiled into the library byte for byte.

#include <string_view>

// The bytes of the data file `name` (a file name without folder, from data/ or a
// language's data/ folder), empty when there is none.
std::string_view talvex_textnorm_data(const char * name);
