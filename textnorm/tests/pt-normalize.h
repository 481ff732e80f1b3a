#pragma once

// Portuguese text through the C interface.

#include "normalize.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace pt_normalize {

using Cases = std::vector<std::pair<std::string, std::string>>;

// Each text of `cases` normalized as Portuguese on one handle.
inline void expect_normalized(const Cases & cases) {
    const textnorm_test::Handle handle = textnorm_test::new_handle();
    for (const auto & [in, out] : cases) {
        EXPECT_EQ(textnorm_test::normalize(handle.get(), in, "pt"), out) << in;
    }
}

}  // namespace pt_normalize
