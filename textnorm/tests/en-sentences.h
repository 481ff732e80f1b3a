/*
 * Sends English text through the C interface and compares the result with the expected text. A
 * single handle is created for the whole table, lent to each normalize_en call, and deleted by the
 * unique_ptr when expect_sentences returns.
 */
#pragma once

// Whole English sentences through the C interface, one handle per table of cases.

#include "talvex_textnorm.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace en_test {

using Sentences = std::vector<std::pair<std::string, std::string>>;

inline std::string normalize_en(talvex_textnorm * handle, const std::string & text) {
    char * out = talvex_textnorm_normalize(handle, text.data(), text.size(), "en", 2);
    // Copied before the free, because the buffer must not be read afterwards.
    std::string result = out;
    talvex_textnorm_free(out);
    return result;
}

inline void expect_sentences(const Sentences & cases) {
    const std::unique_ptr<talvex_textnorm, decltype(&talvex_textnorm_delete)> handle(talvex_textnorm_new(nullptr, 0),
                                                                                     &talvex_textnorm_delete);
    for (const auto & [in, out] : cases) {
        EXPECT_EQ(normalize_en(handle.get(), in), out) << in;
    }
}

}  // namespace en_test
