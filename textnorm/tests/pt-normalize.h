#pragma once

// Portuguese text through the C interface.

#include "talvex_textnorm.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace pt_normalize {

using Cases = std::vector<std::pair<std::string, std::string>>;

// Each text of `cases` normalized as Portuguese on one handle.
inline void expect_normalized(const Cases & cases) {
    const std::unique_ptr<talvex_textnorm, decltype(&talvex_textnorm_delete)> handle(talvex_textnorm_new(nullptr, 0),
                                                                                     &talvex_textnorm_delete);
    for (const auto & [in, out] : cases) {
        char * result = talvex_textnorm_normalize(handle.get(), in.data(), in.size(), "pt", 2);
        ASSERT_NE(result, nullptr) << in;
        EXPECT_EQ(std::string(result), out) << in;
        talvex_textnorm_free(result);
    }
}

}  // namespace pt_normalize
