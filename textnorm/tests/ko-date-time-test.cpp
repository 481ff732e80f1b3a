// The Korean date and time taggers: every span they report at a position, in order.

#include "ko-reports.h"

#include "lang/ko/taggers/date.h"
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
    // Collects the texts of one end while checking the weight and penalty flag of all reports,
    // including those that end elsewhere. EXPECT is used because the ASSERT macros return without
    // a value and do not compile in a function that returns a vector.
    std::vector<std::string> out;
    for (const Report & r : reports(tagger, text, start)) {
        // Accepts exactly two weights, 0 and 1000000. A weight of 60000 would be compared with 0
        // and fail, and 2000000 would be compared with 1000000.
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
    // The length is taken in characters because the ends are: "3시" is 2 characters long but 4
    // bytes in UTF-8.
    return texts_at(tagger, text, chars(text).size());
}

using Texts = std::vector<std::string>;

// Hours use native numerals, as in 세시 and 열세시, but 24 is read 이십사시 and zero 영시. A leading zero
// does not change the reading.
TEST(KoTime, HoursMinutesAndSeconds) {
    const std::pair<const char *, const char *> hours[] = {{"3시", "세시"},   {"13시", "열세시"}, {"24시", "이십사시"},
                                                           {"0시", "영시"},   {"00시", "영시"},   {"09시", "아홉시"},
                                                           {"12시", "열두시"}};
    for (const auto & [text, reading] : hours) {
        EXPECT_EQ(whole(taggers::time::tag, text), (Texts{std::string("hours: \"") + reading + "\""})) << text;
    }
    // An hour past 24 yields nothing, and neither does a blank between the number and its unit.
    EXPECT_TRUE(reports(taggers::time::tag, "25시").empty());
    EXPECT_TRUE(reports(taggers::time::tag, "3 시").empty());
    EXPECT_EQ(whole(taggers::time::tag, "3시 30분"), (Texts{"hours: \"세시\" minutes: \"삼십분\""}));
    // The hour alone stays available at end 2, even though minutes follow.
    EXPECT_EQ(texts_at(taggers::time::tag, "3시 30분", 2), (Texts{"hours: \"세시\""}));
    EXPECT_EQ(whole(taggers::time::tag, "3시 반쯤"), (Texts{"hours: \"세시\" minutes: \"반쯤\""}));
    EXPECT_EQ(whole(taggers::time::tag, "3시 30분 15초"),
              (Texts{"hours: \"세시\" minutes: \"삼십분\" seconds: \"십오초\""}));
    // Seconds cannot follow an hour directly: without minutes the span stops after 3시. Minutes
    // followed by seconds need no hour, as the next case shows.
    EXPECT_EQ(reports(taggers::time::tag, "3시 15초"), (std::vector<Report>{{2, 0, "hours: \"세시\""}}));
    EXPECT_EQ(reports(taggers::time::tag, "30분 15초"),
              (std::vector<Report>{{3, 0, "minutes: \"삼십분\""}, {7, 0, "minutes: \"삼십분\" seconds: \"십오초\""}}));
    EXPECT_EQ(whole(taggers::time::tag, "15초"), (Texts{"seconds: \"십오초\""}));
    EXPECT_EQ(whole(taggers::time::tag, "05분"), (Texts{"minutes: \"오분\""}));
    // Minutes before their unit may go past 59 and are read as they stand.
    EXPECT_EQ(whole(taggers::time::tag, "75분"), (Texts{"minutes: \"칠십오분\""}));
}

TEST(KoTime, WordsAndDayPeriods) {
    EXPECT_EQ(whole(taggers::time::tag, "반"), (Texts{"minutes: \"반\""}));
    // The words for noon and midnight are turned into hours, 열두시 and 영시. A day period on its own,
    // such as 오전, gives no time.
    EXPECT_EQ(whole(taggers::time::tag, "정오"), (Texts{"hours: \"열두시\""}));
    EXPECT_EQ(whole(taggers::time::tag, "자정"), (Texts{"hours: \"영시\""}));
    EXPECT_TRUE(reports(taggers::time::tag, "오전").empty());
    EXPECT_EQ(whole(taggers::time::tag, "오후 3시"), (Texts{"suffix: \"오후\" hours: \"세시\""}));
    // The field is called suffix on either side of the hour, but its place follows the text: first
    // in "오후 3시", last here. The blank before it is optional and only moves the end from 5 to 4.
    EXPECT_EQ(reports(taggers::time::tag, "3시 오후"),
              (std::vector<Report>{{2, 0, "hours: \"세시\""}, {5, 0, "hours: \"세시\" suffix: \"오후\""}}));
    EXPECT_EQ(reports(taggers::time::tag, "3시오후"),
              (std::vector<Report>{{2, 0, "hours: \"세시\""}, {4, 0, "hours: \"세시\" suffix: \"오후\""}}));
}

TEST(KoTime, ColonTimes) {
    // There is a single report, so "3:3" is not offered as a time on the way to "3:30".
    EXPECT_EQ(reports(taggers::time::tag, "3:30"),
              (std::vector<Report>{{4, 0, "hours: \"세시\" minutes: \"삼십분\""}}));
    // One minute digit is a score; a decimal point after the seconds makes a race time.
    for (const char * none : {"2:1", "10:5"}) {
        // Checks only that no span covers the whole score; shorter spans would not fail here.
        EXPECT_TRUE(whole(taggers::time::tag, none).empty()) << none;
    }
    // With a point in the last part, the colon parts minutes from seconds: 1 is the minute and
    // 23.45 the seconds, with the digits after the point read one by one.
    EXPECT_EQ(whole(taggers::time::tag, "1:23.45"), (Texts{"minutes: \"일분 이십삼점사오초\""}));
    // A time begins its number: not inside "9.58초" or "58초".
    EXPECT_TRUE(reports(taggers::time::tag, "9.58초", 2).empty());
    EXPECT_TRUE(reports(taggers::time::tag, "9.58초", 3).empty());
    EXPECT_TRUE(reports(taggers::time::tag, "58초", 1).empty());
    EXPECT_EQ(whole(taggers::time::tag, "58초"), (Texts{"seconds: \"오십팔초\""}));
    EXPECT_EQ(whole(taggers::time::tag, "3 : 30"), (Texts{"hours: \"세시\" minutes: \"삼십분\""}));
    EXPECT_EQ(whole(taggers::time::tag, "13:05"), (Texts{"hours: \"열세시\" minutes: \"오분\""}));
    EXPECT_EQ(whole(taggers::time::tag, "12:30"), (Texts{"hours: \"열두시\" minutes: \"삼십분\""}));
    // Zero minutes give two spans of the same length, first with the minutes dropped and then with
    // 영분. The order matters to this comparison.
    EXPECT_EQ(whole(taggers::time::tag, "3:00"), (Texts{"hours: \"세시\"", "hours: \"세시\" minutes: \"영분\""}));
    const Texts seconds_dropped = whole(taggers::time::tag, "3:30:00");
    // Guards front() against an empty list. The first text must be the one without seconds, while
    // the reading with 영초 may stand anywhere in the list.
    ASSERT_GE(seconds_dropped.size(), 2u);
    EXPECT_EQ(seconds_dropped.front(), "hours: \"세시\" minutes: \"삼십분\"");
    EXPECT_NE(std::find(seconds_dropped.begin(), seconds_dropped.end(),
                        "hours: \"세시\" minutes: \"삼십분\" seconds: \"영초\""),
              seconds_dropped.end());
    EXPECT_EQ(whole(taggers::time::tag, "3:30:15"), (Texts{"hours: \"세시\" minutes: \"삼십분\" seconds: \"십오초\""}));
    EXPECT_EQ(whole(taggers::time::tag, "오후 3:30"), (Texts{"suffix: \"오후\" hours: \"세시\" minutes: \"삼십분\""}));
    // Past any hour of the day the colon stands between minutes and seconds.
    EXPECT_EQ(whole(taggers::time::tag, "25:00"), (Texts{"minutes: \"이십오분\""}));
}

// June and October have irregular readings, 유월 and 시월. With the year first the separators may
// differ, and month and day may have a single digit, as in "2024/1-5".
TEST(KoDate, NumericDates) {
    EXPECT_EQ(whole(taggers::date::tag, "2024-06-10"), (Texts{"year: \"이천이십사년\" month: \"유월\" day: \"십일\""}));
    EXPECT_EQ(whole(taggers::date::tag, "2024.10.03"), (Texts{"year: \"이천이십사년\" month: \"시월\" day: \"삼일\""}));
    EXPECT_EQ(whole(taggers::date::tag, "2024/1-5"), (Texts{"year: \"이천이십사년\" month: \"일월\" day: \"오일\""}));
    // A one-digit day is reported before the second digit is taken: end 9 covers "2024-01-1" and
    // reads 일일.
    EXPECT_EQ(texts_at(taggers::date::tag, "2024-01-15", 9),
              (Texts{"year: \"이천이십사년\" month: \"일월\" day: \"일일\""}));
    EXPECT_EQ(whole(taggers::date::tag, "기원후2024-05-01"),
              (Texts{"era: \"기원후\" year: \"이천이십사년\" month: \"오월\" day: \"일일\""}));
    // With the year last, the values decide the order. 25 and 13 cannot be months, so each of
    // these three texts has one reading.
    EXPECT_EQ(whole(taggers::date::tag, "12-25-2024"),
              (Texts{"month: \"십이월\" day: \"이십오일\" year: \"이천이십사년\""}));
    EXPECT_EQ(whole(taggers::date::tag, "25.12.2024"),
              (Texts{"day: \"이십오일\" month: \"십이월\" year: \"이천이십사년\""}));
    EXPECT_EQ(whole(taggers::date::tag, "13/01/2024"),
              (Texts{"day: \"십삼일\" month: \"일월\" year: \"이천이십사년\""}));
    const std::vector<Report> short_year = reports(taggers::date::tag, "03/04/24");
    // A two-digit year costs 1000000, which keeps it behind readings of weight 0.
    EXPECT_EQ(short_year.front(), (Report{8, 1000000, "month: \"삼월\" day: \"사일\" year: \"이십사년\""}));
    // Both parts could be months, so month first and day first are both reported. Each order gives
    // the full year ending at 10 and, from the first two year digits, the costly year 20 ending at
    // 8. Reports are thus not sorted by end.
    EXPECT_EQ(reports(taggers::date::tag, "03/04/2024"),
              (std::vector<Report>{{10, 0, "month: \"삼월\" day: \"사일\" year: \"이천이십사년\""},
                                   {8, 1000000, "month: \"삼월\" day: \"사일\" year: \"이십년\""},
                                   {10, 0, "day: \"삼일\" month: \"사월\" year: \"이천이십사년\""},
                                   {8, 1000000, "day: \"삼일\" month: \"사월\" year: \"이십년\""}}));
    // With the year last, month and day need two digits each. In "13/13/2024" neither part can be
    // a month, so neither order works.
    EXPECT_TRUE(reports(taggers::date::tag, "3/4/2024").empty());
    EXPECT_TRUE(reports(taggers::date::tag, "13/13/2024").empty());
}

TEST(KoDate, UnitForms) {
    EXPECT_EQ(whole(taggers::date::tag, "5월"), (Texts{"month: \"오월\""}));
    // A particle after the month is kept in the month field, and the month without it is still
    // reported at end 2.
    EXPECT_EQ(whole(taggers::date::tag, "5월에"), (Texts{"month: \"오월에\""}));
    EXPECT_EQ(texts_at(taggers::date::tag, "5월에", 2), (Texts{"month: \"오월\""}));
    EXPECT_EQ(whole(taggers::date::tag, "5월에는"), (Texts{"month: \"오월에는\""}));
    EXPECT_EQ(whole(taggers::date::tag, "6월"), (Texts{"month: \"유월\""}));
    EXPECT_EQ(whole(taggers::date::tag, "06월"), (Texts{"month: \"유월\""}));
    // One leading zero is accepted, as in "06월", but not two.
    EXPECT_TRUE(reports(taggers::date::tag, "006월").empty());
    EXPECT_EQ(whole(taggers::date::tag, "2024년5월1일"),
              (Texts{"year: \"이천이십사년\" month: \"오월\" day: \"일일\""}));
    // Each finished part is a span of its own: the year ends at 5, year and month at 7, and the
    // full date at 9.
    EXPECT_EQ(texts_at(taggers::date::tag, "2024년5월1일", 5), (Texts{"year: \"이천이십사년\""}));
    EXPECT_EQ(texts_at(taggers::date::tag, "2024년5월1일", 7), (Texts{"year: \"이천이십사년\" month: \"오월\""}));
    // The parts must be joined. A blank after 년 ends the span, so the month is left for a later
    // start.
    EXPECT_EQ(reports(taggers::date::tag, "2024년 5월"), (std::vector<Report>{{5, 0, "year: \"이천이십사년\""}}));
    EXPECT_EQ(whole(taggers::date::tag, "02024년"), (Texts{"year: \"이천이십사년\""}));
    EXPECT_EQ(whole(taggers::date::tag, "500년"), (Texts{"year: \"오백년\""}));
    // Year zero is refused, but the decade form "0년대" is read as 영년대. Days differ again: both "0일"
    // and "00일" give 영일.
    EXPECT_TRUE(reports(taggers::date::tag, "0년").empty());
    // The leading zero in "02024년" is dropped, but five significant digits are too many for a
    // year.
    EXPECT_TRUE(reports(taggers::date::tag, "20240년").empty());
    EXPECT_EQ(whole(taggers::date::tag, "00일"), (Texts{"day: \"영일\""}));
    EXPECT_EQ(whole(taggers::date::tag, "0일"), (Texts{"day: \"영일\""}));
    EXPECT_EQ(whole(taggers::date::tag, "1990년대"), (Texts{"year: \"천구백구십년대\""}));
    EXPECT_EQ(whole(taggers::date::tag, "0년대"), (Texts{"year: \"영년대\""}));
    EXPECT_EQ(whole(taggers::date::tag, "기원전300년대"), (Texts{"era: \"기원전\" year: \"삼백년대\""}));
    EXPECT_EQ(whole(taggers::date::tag, "기원전500년"), (Texts{"era: \"기원전\" year: \"오백년\""}));
    // The era must touch the year; with a blank between them not even the era is reported. "기자"
    // makes sure that the first character of an era word is not enough.
    EXPECT_TRUE(reports(taggers::date::tag, "기원전 500년").empty());
    EXPECT_TRUE(reports(taggers::date::tag, "기자").empty());
}

TEST(KoDate, WeekdayForms) {
    // The brackets are dropped and the short weekday is written out in full. Blanks inside the
    // brackets are accepted.
    EXPECT_EQ(whole(taggers::date::tag, "(수)"), (Texts{"weekday: \"수요일\""}));
    EXPECT_EQ(whole(taggers::date::tag, "( 수 )"), (Texts{"weekday: \"수요일\""}));
    // A blank after the bracket gives a second span with the same text. A blank before it is taken
    // in as well, as the last case of this test shows.
    EXPECT_EQ(reports(taggers::date::tag, "(수) "),
              (std::vector<Report>{{3, 0, "weekday: \"수요일\""}, {4, 0, "weekday: \"수요일\""}}));
    // Two weekdays in one pair of brackets share one field. The dot adds nothing between them, the
    // wave dash adds 부터, and a blank before the dot is refused.
    EXPECT_EQ(whole(taggers::date::tag, "(월・금)"), (Texts{"weekday: \"월요일금요일\""}));
    EXPECT_EQ(whole(taggers::date::tag, "(월〜금)"), (Texts{"weekday: \"월요일부터금요일\""}));
    EXPECT_TRUE(whole(taggers::date::tag, "(월 ・금)").empty());
    // The same span comes in two texts that differ only in the blank before the weekday field.
    // Both are expected, the one without the blank first.
    EXPECT_EQ(whole(taggers::date::tag, "2024-05-01(수)"),
              (Texts{"year: \"이천이십사년\" month: \"오월\" day: \"일일\"weekday: \"수요일\"",
                     "year: \"이천이십사년\" month: \"오월\" day: \"일일\" weekday: \"수요일\""}));
    EXPECT_EQ(whole(taggers::date::tag, "5일(수)"), (Texts{"day: \"오일\" weekday: \"수요일\""}));
    EXPECT_EQ(whole(taggers::date::tag, "5일월요일"),
              (Texts{"day: \"오일\"weekday: \"월요일\"", "day: \"오일\" weekday: \"월요일\""}));
    // End 4 lies just after 수, so no span may take the short weekday when a blank parts it from
    // the day.
    EXPECT_EQ(texts_at(taggers::date::tag, "5일 수요일", 4), (Texts{}));
    // The longer span comes first, ahead of the day alone, so callers cannot rely on rising ends.
    // "(월)(화)" shows the same order.
    EXPECT_EQ(reports(taggers::date::tag, "5일수"),
              (std::vector<Report>{{3, 0, "day: \"오일\" weekday: \"수요일\""}, {2, 0, "day: \"오일\""}}));
    EXPECT_EQ(reports(taggers::date::tag, "(월)(화)"),
              (std::vector<Report>{{6, 0, "weekday: \"월요일\" weekday: \"화요일\""}, {3, 0, "weekday: \"월요일\""}}));
    EXPECT_TRUE(whole(taggers::date::tag, "공").empty());
    EXPECT_EQ(whole(taggers::date::tag, " (월)"), (Texts{"weekday: \"월요일\""}));
}

}  // namespace
