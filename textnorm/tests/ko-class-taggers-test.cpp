// The Korean class taggers one by one: every span they report at a position, in order.

#include "ko-reports.h"

#include "lang/ko/taggers/punctuation.h"
#include "lang/ko/taggers/whitelist.h"

#include <gtest/gtest.h>

namespace {

using ko_test::Report;
using ko_test::reports;
using ko_test::spans;
namespace taggers = talvex_textnorm::lang::ko::taggers;

TEST(KoWhitelist, KeysAsWrittenBecomeNames) {
    EXPECT_EQ(spans(taggers::whitelist::tag, "dr. Kim"), (std::vector<Report>{{3, 0, "name: \"박사\""}}));
    EXPECT_EQ(spans(taggers::whitelist::tag, "Dr. Kim"), (std::vector<Report>{{3, 0, "name: \"박사\""}}));
    EXPECT_EQ(spans(taggers::whitelist::tag, "Ph.D."), (std::vector<Report>{{5, 0, "name: \"박사학위\""}}));
    EXPECT_EQ(spans(taggers::whitelist::tag, "("), (std::vector<Report>{{1, 0, "name: \"왼쪽 괄호\""}}));
    EXPECT_EQ(spans(taggers::whitelist::tag, "-"), (std::vector<Report>{{1, 0, "name: \"마이너스\""}}));
    EXPECT_EQ(spans(taggers::whitelist::tag, "mrs."), (std::vector<Report>{{4, 0, "name: \"여사\""}}));
    EXPECT_TRUE(spans(taggers::whitelist::tag, "DR. Kim").empty());
}

TEST(KoPunctuation, WaveDashAndButeo) {
    EXPECT_EQ(reports(taggers::punctuation::tag, "10〜20", 2), (std::vector<Report>{{3, 0, "name: \"부터\""}}));
    EXPECT_EQ(reports(taggers::punctuation::tag, "3시부터", 2), (std::vector<Report>{{4, 0, "name: \"부터\""}}));
    EXPECT_TRUE(reports(taggers::punctuation::tag, "부산", 0).empty());
}

}  // namespace
