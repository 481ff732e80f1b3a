// The language code table of the registry.

#include "lang.h"

#include <gtest/gtest.h>

#include <set>

namespace lang = talvex_textnorm::lang;

// The set size of 43 proves that no code occurs twice, and the loop proves that code_index is the
// exact inverse of CODES: "en" gives 0, "de" gives 1, "ur" gives 42. Moving a code breaks the
// joined string even when lookups still agree.
TEST(Registry, CodeTableInItsFixedOrder) {
    const char * const order =
        "en de es fr it pt ja zh ko nl pl tr uk cs da fi el nb ro sk bg he th tl ms ka ta gu kn ml pa or ru sv hu ar vi "
        "id hi bn te mr ur";
    std::string joined;
    for (std::string_view c : lang::CODES) {
        joined += (joined.empty() ? "" : " ") + std::string(c);
    }
    EXPECT_EQ(joined, order);
    EXPECT_EQ(std::set<std::string_view>(lang::CODES.begin(), lang::CODES.end()).size(), 43u);
    for (size_t i = 0; i < lang::CODES.size(); ++i) {
        EXPECT_EQ(lang::code_index(lang::CODES[i]), std::optional<size_t>(i));
    }
}

TEST(Registry, OnlyExactCodesAreInTheTable) {
    // The last entry passes its length explicitly so that the NUL byte stays in the view; built
    // from a bare literal it would shrink to "e".
    const std::string_view bads[] = {"EN", "e", "eng", "", "En", "xx", "en ", std::string_view("e\0", 2)};
    for (std::string_view bad : bads) {
        EXPECT_FALSE(lang::code_index(bad)) << bad;
        EXPECT_EQ(lang::grammar(bad), nullptr) << bad;
    }
}

TEST(Registry, AGrammarIsTheSameObjectOnEveryCall) {
    for (std::string_view code : lang::CODES) {
        const auto * g = lang::grammar(code);
        EXPECT_EQ(lang::grammar(code), g);
        // A code may be in the table and have no grammar, in which case null has to come back on
        // both calls.
        if (g != nullptr) {
            EXPECT_EQ(g->code(), code);
        }
    }
}
