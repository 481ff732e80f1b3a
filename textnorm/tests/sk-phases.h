#pragma once

// Slovak category modules called in both phases: while readings are only enumerated a
// module must accept exactly what it reads when building, and give the empty text.

#include "lang/sk/mod.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace sk_test {

// The words of `read()` while building, after checking that the enumeration phase
// accepts the same inputs and builds no other words (the empty text, or the few fixed
// words some modules give in both phases).
template <typename Read>
std::optional<std::string> both_phases(Read read) {
    std::optional<std::string> enumerated;
    {
        talvex_textnorm::lang::sk::Restore off;
        EXPECT_FALSE(talvex_textnorm::lang::sk::building());
        enumerated = read();
    }
    EXPECT_TRUE(talvex_textnorm::lang::sk::building());
    std::optional<std::string> words = read();
    EXPECT_EQ(enumerated.has_value(), words.has_value());
    if (enumerated && words && !enumerated->empty()) {
        EXPECT_EQ(*enumerated, *words);
    }
    return words;
}

inline std::string show(const std::optional<std::string> & text) {
    return text ? *text : "<none>";
}

using Row = std::pair<const char *, const char *>;
constexpr const char * NONE = "<none>";

// Each text of `rows` read by `read` in both phases gives its words, or NONE.
template <typename Read>
void check(const std::vector<Row> & rows, Read read) {
    for (const Row & row : rows) {
        const char * text = row.first;
        EXPECT_EQ(show(both_phases([&] { return read(text); })), row.second) << text;
    }
}

}  // namespace sk_test
