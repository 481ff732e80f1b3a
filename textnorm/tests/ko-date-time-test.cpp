// The Korean date and time taggers: every span they report at a position, in order.

#include "ko-reports.h"

#include "lang/ko/taggers/time.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using ko_test::chars;
using ko_test::Report;
using ko_test::reports;
namespace taggers = talvex_textnorm::lang::ko::taggers;

// The texts reported at start that end at `end`, in order.
std::vector<std::string> texts_at(void (*tagger)(std::u32string_view, size_t, talvex_textnorm::lang::ko::SpanCallback),
                                  const std::string & text, size_t end, size_t start = 0) {
    std::vector<std::string> out;
    for (const Report & r : reports(tagger, text, start)) {
        EXPECT_EQ(r.weight, r.weight < 1000000 ? 0 : 1000000);
        EXPECT_FALSE(r.penalized);
        if (r.end == end) {
            out.push_back(r.text);
        }
    }
    return out;
}

std::vector<std::string> whole(void (*tagger)(std::u32string_view, size_t, talvex_textnorm::lang::ko::SpanCallback),
                               const std::string & text) {
    return texts_at(tagger, text, chars(text).size());
}

using Texts = std::vector<std::string>;

TEST(KoTime, HoursMinutesAndSeconds) {
    const std::pair<const char *, const char *> hours[] = {{"3시", "세시"},   {"13시", "십삼시"}, {"24시", "이십사시"},
                                                           {"0시", "영시"},   {"00시", "영시"},   {"09시", "아홉시"},
                                                           {"12시", "열두시"}};
    for (const auto & [text, reading] : hours) {
        EXPECT_EQ(whole(taggers::time::tag, text), (Texts{std::string("hours: \"") + reading + "\""})) << text;
    }
    EXPECT_TRUE(reports(taggers::time::tag, "25시").empty());
    EXPECT_TRUE(reports(taggers::time::tag, "3 시").empty());
    EXPECT_EQ(whole(taggers::time::tag, "3시 30분"), (Texts{"hours: \"세시\" minutes: \"삼십분\""}));
    EXPECT_EQ(texts_at(taggers::time::tag, "3시 30분", 2), (Texts{"hours: \"세시\""}));
    EXPECT_EQ(whole(taggers::time::tag, "3시 반쯤"), (Texts{"hours: \"세시\" minutes: \"반쯤\""}));
    EXPECT_EQ(whole(taggers::time::tag, "3시 30분 15초"),
              (Texts{"hours: \"세시\" minutes: \"삼십분\" seconds: \"십오초\""}));
    EXPECT_EQ(reports(taggers::time::tag, "3시 15초"), (std::vector<Report>{{2, 0, "hours: \"세시\""}}));
    EXPECT_EQ(reports(taggers::time::tag, "30분 15초"),
              (std::vector<Report>{{3, 0, "minutes: \"삼십분\""}, {7, 0, "minutes: \"삼십분\" seconds: \"십오초\""}}));
    EXPECT_EQ(whole(taggers::time::tag, "15초"), (Texts{"seconds: \"십오초\""}));
    EXPECT_EQ(whole(taggers::time::tag, "05분"), (Texts{"minutes: \"오분\""}));
    EXPECT_EQ(whole(taggers::time::tag, "75분"), (Texts{"minutes: \"칠십오분\""}));
}

TEST(KoTime, WordsAndDayPeriods) {
    EXPECT_EQ(whole(taggers::time::tag, "반"), (Texts{"minutes: \"반\""}));
    EXPECT_EQ(whole(taggers::time::tag, "정오"), (Texts{"hours: \"열두시\""}));
    EXPECT_EQ(whole(taggers::time::tag, "자정"), (Texts{"hours: \"영시\""}));
    EXPECT_TRUE(reports(taggers::time::tag, "오전").empty());
    EXPECT_EQ(whole(taggers::time::tag, "오후 3시"), (Texts{"suffix: \"오후\" hours: \"세시\""}));
    EXPECT_EQ(reports(taggers::time::tag, "3시 오후"),
              (std::vector<Report>{{2, 0, "hours: \"세시\""}, {5, 0, "hours: \"세시\" suffix: \"오후\""}}));
    EXPECT_EQ(reports(taggers::time::tag, "3시오후"),
              (std::vector<Report>{{2, 0, "hours: \"세시\""}, {4, 0, "hours: \"세시\" suffix: \"오후\""}}));
}

TEST(KoTime, ColonTimes) {
    EXPECT_EQ(reports(taggers::time::tag, "3:30"),
              (std::vector<Report>{{2, 0, "hours: \"세시\""},
                                   {3, 0, "hours: \"세시\" minutes: \"삼분\""},
                                   {4, 0, "hours: \"세시\" minutes: \"삼십분\""}}));
    EXPECT_EQ(whole(taggers::time::tag, "3 : 30"), (Texts{"hours: \"세시\" minutes: \"삼십분\""}));
    EXPECT_EQ(whole(taggers::time::tag, "13:05"), (Texts{"hours: \"십삼시\" minutes: \"오분\""}));
    EXPECT_EQ(whole(taggers::time::tag, "12:30"), (Texts{"hours: \"열두시\" minutes: \"삼십분\""}));
    EXPECT_EQ(whole(taggers::time::tag, "3:00"), (Texts{"hours: \"세시\"", "hours: \"세시\" minutes: \"영분\""}));
    const Texts seconds_dropped = whole(taggers::time::tag, "3:30:00");
    ASSERT_GE(seconds_dropped.size(), 2u);
    EXPECT_EQ(seconds_dropped.front(), "hours: \"세시\" minutes: \"삼십분\"");
    EXPECT_NE(std::find(seconds_dropped.begin(), seconds_dropped.end(),
                        "hours: \"세시\" minutes: \"삼십분\" seconds: \"영초\""),
              seconds_dropped.end());
    EXPECT_EQ(whole(taggers::time::tag, "3:30:15"), (Texts{"hours: \"세시\" minutes: \"삼십분\" seconds: \"십오초\""}));
    EXPECT_EQ(whole(taggers::time::tag, "오후 3:30"), (Texts{"suffix: \"오후\" hours: \"세시\" minutes: \"삼십분\""}));
    EXPECT_TRUE(reports(taggers::time::tag, "25:00").empty());
}

}  // namespace
