// DEBUG_TAGS, read once per process: set here (empty) before the first normalization.

#include "test-grammar.h"
#include "wrapper-pipeline.h"

#include <gtest/gtest.h>

#include <cstdlib>

TEST(DebugTags, EachPiecePrintsItsTagText) {
    ASSERT_EQ(setenv("DEBUG_TAGS", "", 1), 0);
    const textnorm_test::TestGrammar g("de", talvex_textnorm::lattice::Shape::of(0));
    testing::internal::CaptureStderr();
    EXPECT_EQ(talvex_textnorm::wrapper::normalize_text("12, 3", "de", &g), "one two, three");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "[de] tags: tokens { cardinal { integer: \"12\" } } tokens { name: \",\" } "
              "tokens { cardinal { integer: \"3\" } }\n");
    // Later changes of the environment are not seen.
    ASSERT_EQ(unsetenv("DEBUG_TAGS"), 0);
    testing::internal::CaptureStderr();
    talvex_textnorm::wrapper::normalize_text("4", "de", &g);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[de] tags: tokens { cardinal { integer: \"4\" } }\n");
}
