// The Korean number readings and the number taggers (cardinal, ordinal, decimal,
// fraction), each at one position with every span it reports, in order.

#include "ko-reports.h"

#include "lang/ko/number.h"
#include "lang/ko/taggers/cardinal.h"
#include "lang/ko/taggers/decimal.h"
#include "lang/ko/taggers/fraction.h"
#include "lang/ko/taggers/ordinal.h"

#include <gtest/gtest.h>

namespace {

using ko_test::chars;
using ko_test::Report;
using ko_test::reports;
using ko_test::spans;
namespace ko = talvex_textnorm::lang::ko;
namespace taggers = ko::taggers;

// Checks the shared readings first and then the taggers built on numbers, each from one start
// position with its reports in order. Zero writes nothing, so a caller that wants 영 has to supply
// it. The digit 1 is silent before 십, 백, 천 and a leading 만, but spoken before 억, 조 and 경: 10000 is
// 만, while 100000000 is 일억. Digits are grouped by four, so 12345678 is read as 1234 만 and then
// 5678.
TEST(KoNumber, SinoKoreanReadings) {
    const std::pair<const char *, const char *> cases[] = {
        {"0", ""},
        {"5", "오"},
        {"10", "십"},
        {"11", "십일"},
        {"20", "이십"},
        {"101", "백일"},
        {"110", "백십"},
        {"1000", "천"},
        {"1001", "천일"},
        {"10000", "만"},
        {"11000", "만천"},
        {"10010", "만십"},
        {"20000", "이만"},
        {"100000", "십만"},
        {"1000000", "백만"},
        {"10000001", "천만일"},
        {"12345678", "천이백삼십사만오천육백칠십팔"},
        {"100000000", "일억"},
        {"100000001", "일억일"},
        {"110000000", "일억천만"},
        {"1000000000000", "일조"},
        {"10000000000000000", "일경"},
        {"99999999999999999", "구경구천구백구십구조구천구백구십구억구천구백구십구만구천구백구십구"},
    };
    for (const auto & [digits, reading] : cases) {
        // Starts empty for each case, so that no earlier reading can end up in the comparison.
        std::string out;
        ko::number::component(digits, out);
        EXPECT_EQ(out, reading) << digits;
    }
}

TEST(KoNumber, CountsTheCharactersOfTheReading) {
    // The counter goes where the string went, so a length can be had without building the text. It
    // counts characters and not bytes: 12345 reads 만이천삼백사십오, which is 8.
    const std::pair<const char *, size_t> cases[] = {{"12345", 8}, {"100000000", 2}, {"0", 0}, {"10", 1}};
    for (const auto & [digits, count] : cases) {
        ko::number::CharCount counter;
        ko::number::component(digits, counter);
        EXPECT_EQ(counter.count, count) << digits;
    }
}

TEST(KoNumber, GraphUtilsMergeSpansAndWriteFields) {
    // Spans with the same end and text become one entry: the two for "a" merge, and the weight
    // goes from 5 to 3. "c" shares the end 3 but not the text, so it stays separate. The merged
    // entry keeps its first place, which leaves three entries in the order they were added, not
    // sorted by end.
    ko::Spans list;
    ko::graph_utils::add(list, 3, "a", 5);
    ko::graph_utils::add(list, 2, "b", 0);
    ko::graph_utils::add(list, 3, "a", 3);
    ko::graph_utils::add(list, 3, "c", 1);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].text, "a");
    EXPECT_EQ(list[0].weight, 3);
    EXPECT_EQ(list[2].text, "c");
    std::string out;
    // The field adds no blank after the closing quote, so whoever writes a second field has to add
    // one.
    ko::graph_utils::field(out, "integer", ko::graph_utils::cross("십"));
    EXPECT_EQ(out, "integer: \"십\"");
}

TEST(KoCardinal, PlainAndSignedNumbers) {
    const auto plain = [](size_t end, const char * reading) {
        return Report{end, 0, std::string("cardinal { integer: \"") + reading + "\" }"};
    };
    // Each leading part of the number is a span, so "42" gives 4 and then 42. Starting at 1 reads
    // just the 2; this tagger may begin inside a run of digits.
    EXPECT_EQ(reports(taggers::cardinal::tag, "42"), (std::vector<Report>{plain(1, "사"), plain(2, "사십이")}));
    EXPECT_EQ(reports(taggers::cardinal::tag, "42", 1), (std::vector<Report>{plain(2, "이")}));
    // A leading zero stands alone as 영 and never joins the digits behind it. "007" is therefore
    // read over three start positions.
    EXPECT_EQ(reports(taggers::cardinal::tag, "007"), (std::vector<Report>{plain(1, "영")}));
    EXPECT_EQ(reports(taggers::cardinal::tag, "007", 1), (std::vector<Report>{plain(2, "영")}));
    EXPECT_EQ(reports(taggers::cardinal::tag, "007", 2), (std::vector<Report>{plain(3, "칠")}));
    // A plus sign is its own token: the cardinal does not swallow it.
    EXPECT_TRUE(reports(taggers::cardinal::tag, "+5").empty());
    // The minus is part of the span, so the only end is 2. It is marked with "true" and not with
    // the word for minus.
    EXPECT_EQ(reports(taggers::cardinal::tag, "-5"),
              (std::vector<Report>{{2, 0, "cardinal { negative: \"true\" integer: \"오\" }"}}));
    EXPECT_TRUE(reports(taggers::cardinal::tag, "-").empty());
    EXPECT_TRUE(reports(taggers::cardinal::tag, "a1").empty());
    // A long run: cardinals up to 17 digits, and the whole run digit by digit.
    const std::vector<Report> long_run = reports(taggers::cardinal::tag, std::string(20, '1'));
    // Ends 1 to 17 come from the cardinals and the eighteenth report covers all 20 digits. Index
    // 16 is therefore the longest cardinal, and the assertion protects that access.
    ASSERT_EQ(long_run.size(), 18u);
    EXPECT_EQ(long_run[16].end, 17u);
    EXPECT_EQ(long_run.back().end, 20u);
}

// A number in brackets is no loss: the bracket stays a mark of its own.
TEST(KoCardinal, BracketsAroundANumber) {
    for (const char * text : {"(12)", "( 12 )", "(12", "(   12)"}) {
        EXPECT_TRUE(reports(taggers::cardinal::tag, text).empty()) << text;
    }
}

TEST(KoCardinal, NativeNumbersBeforeCounters) {
    // The Sino-Korean number comes first without the counter, then the native one with it: 삼
    // against 세. The counter form sets the penalty flag, which is the last value of the report.
    EXPECT_EQ(reports(taggers::cardinal::tag, "3개"),
              (std::vector<Report>{{1, 0, "cardinal { integer: \"삼\" }"},
                                   {2, 0, "cardinal { integer: \"세\" counter: \"개\" }", true}}));
    EXPECT_EQ(reports(taggers::cardinal::tag, "23살").back(),
              (Report{3, 0, "cardinal { integer: \"스물세\" counter: \"살\" }", true}));
    EXPECT_EQ(reports(taggers::cardinal::tag, "12마리").back(),
              (Report{4, 0, "cardinal { integer: \"열두\" counter: \"마리\" }", true}));
    // The three spans are 2, 20 and 20 with its counter. Before a counter 20 has the special form
    // 스무, while 23 keeps 스물.
    EXPECT_EQ(reports(taggers::cardinal::tag, "20개").size(), 3u);
    EXPECT_EQ(reports(taggers::cardinal::tag, "20개").back(),
              (Report{3, 0, "cardinal { integer: \"스무\" counter: \"개\" }", true}));
    // Here the three spans are 1, 10 and 100: a hundred has no native form, so no counter span is
    // added. A signed number gets none either, which leaves "-3개" with one.
    EXPECT_EQ(reports(taggers::cardinal::tag, "100개").size(), 3u);
    EXPECT_EQ(reports(taggers::cardinal::tag, "-3개").size(), 1u);
}

// The number 1 takes the special form 첫. Each particle after the ordinal extends it by a further
// span, and particles can follow one another, as 가 and 까지 do.
TEST(KoOrdinal, NativeAndSinoKoreanOrdinals) {
    const auto ordinal = [](size_t end, const char * value) {
        return Report{end, 0, std::string("integer: \"") + value + "\""};
    };
    EXPECT_EQ(spans(taggers::ordinal::tag, "1번째는"),
              (std::vector<Report>{ordinal(3, "첫번째"), ordinal(4, "첫번째는")}));
    EXPECT_EQ(spans(taggers::ordinal::tag, "21번째부터"),
              (std::vector<Report>{ordinal(4, "스물한번째"), ordinal(6, "스물한번째부터")}));
    EXPECT_EQ(spans(taggers::ordinal::tag, "1번째가까지"),
              (std::vector<Report>{ordinal(3, "첫번째"), ordinal(4, "첫번째가"), ordinal(6, "첫번째가까지")}));
    // Native forms are still used at 39, but 45 is read in Sino-Korean. Zero reads 영번째 and 20
    // takes the short form 스무.
    const std::pair<const char *, const char *> single[] = {{"20번째", "스무번째"},
                                                            {"0번째", "영번째"},
                                                            {"45번째", "사십오번째"},
                                                            {"39번째", "서른아홉번째"},
                                                            {"100번째", "백번째"}};
    for (const auto & [text, value] : single) {
        const size_t end = chars(text).size();
        EXPECT_EQ(spans(taggers::ordinal::tag, text), (std::vector<Report>{ordinal(end, value)})) << text;
    }
    EXPECT_TRUE(spans(taggers::ordinal::tag, "05번째").empty());
    // The leading zero blocks the ordinal at 0, but starting at 1 skips it and finds 다섯번째. The end
    // stays 4 because it counts from the start of the text.
    EXPECT_EQ(spans(taggers::ordinal::tag, "05번째", 1), (std::vector<Report>{ordinal(4, "다섯번째")}));
    EXPECT_TRUE(spans(taggers::ordinal::tag, "3번").empty());
}

TEST(KoDecimal, DecimalNumbers) {
    // Each further digit after the point gives a longer span, and the digits are read one by one.
    // No span ends at the point itself.
    EXPECT_EQ(spans(taggers::decimal::tag, "3.14"),
              (std::vector<Report>{{3, 0, "integer_part: \"삼\" fractional_part: \"일\""},
                                   {4, 0, "integer_part: \"삼\" fractional_part: \"일사\""}}));
    EXPECT_EQ(spans(taggers::decimal::tag, "0.5"),
              (std::vector<Report>{{3, 0, "integer_part: \"영\" fractional_part: \"오\""}}));
    EXPECT_EQ(spans(taggers::decimal::tag, "12.05"),
              (std::vector<Report>{{4, 0, "integer_part: \"십이\" fractional_part: \"영\""},
                                   {5, 0, "integer_part: \"십이\" fractional_part: \"영오\""}}));
    // Decimals put the word 마이너스 in the negative field, whichever way the sign is written.
    const Report negative{4, 0, "negative: \"마이너스\" integer_part: \"이\" fractional_part: \"오\""};
    EXPECT_EQ(spans(taggers::decimal::tag, "-2.5"), (std::vector<Report>{negative}));
    EXPECT_EQ(spans(taggers::decimal::tag, "마이너스2.5"), (std::vector<Report>{{7, 0, negative.text}}));
    // A version, costlier than a date of the same shape.
    EXPECT_EQ(spans(taggers::decimal::tag, "1.5.3"),
              (std::vector<Report>{{3, 0, "integer_part: \"일\" fractional_part: \"오\""},
                                   {5, 60000, "integer_part: \"일\" fractional_part: \"오점삼\""}}));
    // Leading zeros, a blank after the sign, a plus sign, and a missing or wrong point are
    // refused. The measure tagger does accept such a blank when a unit follows.
    for (const char * none : {"00.5", "05.5", "- 2.5", "마이너스 2.5", "+2.5", "3.", "3.a", "314", "3,14"}) {
        EXPECT_TRUE(spans(taggers::decimal::tag, none).empty()) << none;
    }
    // From position 2 only "15" is seen; a decimal needs its own integer and point.
    EXPECT_TRUE(spans(taggers::decimal::tag, "2.15", 2).empty());
    // The integer part may have 17 digits and not 18. With 17, the two digits after the point give
    // two spans.
    EXPECT_TRUE(spans(taggers::decimal::tag, std::string(18, '1') + ".5").empty());
    EXPECT_EQ(spans(taggers::decimal::tag, std::string(17, '1') + ".55").size(), 2u);
}

TEST(KoFraction, SlashAndKoreanLayouts) {
    const std::string slash = "numerator: \"일\" denominator: \"이\" morphosyntactic_features: \"분의\"";
    EXPECT_EQ(spans(taggers::fraction::tag, "1/2"), (std::vector<Report>{{3, 0, slash}}));
    // The numerator is complete once the slash is reached, but the denominator grows digit by
    // digit: 3 ends at 4 and 34 at 5.
    EXPECT_EQ(spans(taggers::fraction::tag, "12/34"),
              (std::vector<Report>{
                  {4, 0, "numerator: \"십이\" denominator: \"삼\" morphosyntactic_features: \"분의\""},
                  {5, 0, "numerator: \"십이\" denominator: \"삼십사\" morphosyntactic_features: \"분의\""}}));
    // Fields keep the order of the text, so the Korean layout gives the denominator first and the
    // slash layout the numerator first.
    EXPECT_EQ(
        spans(taggers::fraction::tag, "3분의2"),
        (std::vector<Report>{{4, 0, "denominator: \"삼\" morphosyntactic_features: \"분의\" numerator: \"이\""}}));
    EXPECT_EQ(spans(taggers::fraction::tag, "-1/2"), (std::vector<Report>{{4, 0, "negative: \"마이너스\" " + slash}}));
    EXPECT_EQ(spans(taggers::fraction::tag, "마이너스1/2"),
              (std::vector<Report>{{7, 0, "negative: \"마이너스\" " + slash}}));
    // A whole number with 과 in front makes a mixed fraction. The blank after it is optional and
    // only moves the end from 6 to 5.
    EXPECT_EQ(spans(taggers::fraction::tag, "1과 1/2"),
              (std::vector<Report>{{6, 0, "integer_part: \"일과\" " + slash}}));
    EXPECT_EQ(spans(taggers::fraction::tag, "1과1/2"),
              (std::vector<Report>{{5, 0, "integer_part: \"일과\" " + slash}}));
    // The subject particle adds a second field with the same name instead of changing the first,
    // and the fraction without it is still reported.
    EXPECT_EQ(spans(taggers::fraction::tag, "2/3가"),
              (std::vector<Report>{{3, 0, "numerator: \"이\" denominator: \"삼\" morphosyntactic_features: \"분의\""},
                                   {4, 0,
                                    "numerator: \"이\" denominator: \"삼\" morphosyntactic_features: \"분의\" "
                                    "morphosyntactic_features: \"분의_subject\""}}));
    EXPECT_EQ(spans(taggers::fraction::tag, "√2/2").front().text,
              "numerator: \"√이\" denominator: \"이\" morphosyntactic_features: \"분의\"");
    EXPECT_EQ(spans(taggers::fraction::tag, "1.5/2").front().text,
              "numerator: \"일점오\" denominator: \"이\" morphosyntactic_features: \"분의\"");
    // The numbers are only read and not divided, so a zero denominator gives 영 like any other.
    EXPECT_EQ(spans(taggers::fraction::tag, "1/0").front().text,
              "numerator: \"일\" denominator: \"영\" morphosyntactic_features: \"분의\"");
    // Blanks after 분의, before it or after the sign are refused, as are a missing part, a colon and
    // a denominator with a leading zero.
    for (const char * none : {"3분의 2", "3 분의 2", "- 1/2", "마이너스 1/2", "1/", "/2", "1:2", "1/05", "2024/0153"}) {
        EXPECT_TRUE(spans(taggers::fraction::tag, none).empty()) << none;
    }
    // A numerator of 20 digits gives no fraction at all from the start of the run.
    EXPECT_TRUE(spans(taggers::fraction::tag, std::string(20, '1') + "/2").empty());
}

}  // namespace
