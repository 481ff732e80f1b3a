/*
 * Checks tables of written and spoken text, normalizing each row on a newly created handle that is
 * deleted before the next row runs.
 */
#pragma once

// Italian text through the C interface, on a handle of its own.

#include "talvex_textnorm.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

namespace it_normalize {

inline std::string normalize(const std::string & text) {
    std::unique_ptr<talvex_textnorm, decltype(&talvex_textnorm_delete)> handle(talvex_textnorm_new(nullptr, 0),
                                                                               &talvex_textnorm_delete);
    char * out = talvex_textnorm_normalize(handle.get(), text.data(), text.size(), "it", 2);
    // A std::string must not be built from a null pointer, so null becomes a visible marker; the
    // copy is taken before the buffer is freed.
    std::string result = out != nullptr ? out : "<null>";
    talvex_textnorm_free(out);
    return result;
}

template <size_t N>
void check(const std::pair<const char *, const char *> (&cases)[N]) {
    for (const auto & [text, spoken] : cases) {
        EXPECT_EQ(normalize(text), spoken) << text;
    }
}

}  // namespace it_normalize
