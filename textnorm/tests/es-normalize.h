#pragma once

// Spanish text through the C interface, on a handle of its own.

#include "talvex_textnorm.h"

#include <memory>
#include <string>

namespace es_normalize {

inline std::string normalize(const std::string & text) {
    std::unique_ptr<talvex_textnorm, decltype(&talvex_textnorm_delete)> handle(talvex_textnorm_new(nullptr, 0),
                                                                              &talvex_textnorm_delete);
    char * out = talvex_textnorm_normalize(handle.get(), text.data(), text.size(), "es", 2);
    std::string result = out != nullptr ? out : "<null>";
    talvex_textnorm_free(out);
    return result;
}

}  // namespace es_normalize
