#pragma once

// Texts through the C interface, as a caller of the library sees them.

#include "talvex_textnorm.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

namespace textnorm_test {

using Handle = std::unique_ptr<talvex_textnorm, decltype(&talvex_textnorm_delete)>;

inline Handle new_handle() {
    return Handle(talvex_textnorm_new(nullptr, 0), &talvex_textnorm_delete);
}

// `text` normalized as `lang` on `handle`; "<null>" when the call gives no text.
inline std::string normalize(talvex_textnorm * handle, const std::string & text, const std::string & lang) {
    char * out = talvex_textnorm_normalize(handle, text.data(), text.size(), lang.data(), lang.size());
    std::string result = out != nullptr ? out : "<null>";
    talvex_textnorm_free(out);
    return result;
}

// `text` normalized as `lang` on a handle of its own.
inline std::string normalize(const std::string & text, const std::string & lang) {
    return normalize(new_handle().get(), text, lang);
}

// Each text of `cases` reads as its spoken form in `lang`.
template <size_t N>
void check(const std::pair<const char *, const char *> (&cases)[N], const std::string & lang) {
    for (const auto & [text, spoken] : cases) {
        EXPECT_EQ(normalize(text, lang), spoken) << text;
    }
}

}  // namespace textnorm_test
