// The Vietnamese grammar object: its tidying of the finished text and its joining of
// parsed tokens.

#include "lang/vi/mod.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

TEST(ViGrammar, SpacesBeforeStopsAndAfterOpeningBracketsGo) {
    const std::pair<const char *, const char *> cases[] = {
        {"x , y .", "x, y."}, {"( a )", "(a)"}, {"a  .", "a ."}, {"(  a", "( a"},
        {"a ", "a "},         {"( ", "("},      {" ", " "},       {"", ""},
    };
    const talvex_textnorm::pipeline::Grammar & vi = talvex_textnorm::lang::vi::grammar();
    for (const auto & [text, tidied] : cases) {
        EXPECT_EQ(vi.post_process(text), tidied) << text;
    }
}

}  // namespace
