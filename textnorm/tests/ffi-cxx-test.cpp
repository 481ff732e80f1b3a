// The public header from C++, as the server library includes it: the handle type and a
// unique owner over talvex_textnorm_delete.

#include "talvex_textnorm.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

TEST(CInterfaceFromCpp, HandleWorksUnderAUniqueOwner) {
    std::unique_ptr<talvex_textnorm, decltype(&talvex_textnorm_delete)> handle(talvex_textnorm_new(nullptr, 0),
                                                                              &talvex_textnorm_delete);
    ASSERT_NE(handle, nullptr);
    const std::string text = "line one\nline two";
    char * out = talvex_textnorm_normalize(handle.get(), text.data(), text.size(), "xx", 2);
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(std::string(out), "line one line two");
    talvex_textnorm_free(out);
}
