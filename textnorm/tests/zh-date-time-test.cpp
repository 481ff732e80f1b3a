// Chinese dates and times: the candidates and recalls of the two branches, and the date
// and time verbalizers over token fields.

#include "tag-fields.h"

#include "lang/zh/mod.h"
#include "zh-candidates.h"
#include "text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using zh_test::Candidate;
using zh_test::the_union;
using zh_test::propose;
using zh_test::ending_at;
using talvex_textnorm::tag::FieldList;
using talvex_textnorm::text::decode_utf8;
using textnorm_test::dict;
using textnorm_test::str;

// Ends count code points, as the texts are UTF-32: «2024年» is four digits and one character, so
// the whole date ends at 5.
TEST(ChineseDateTime, DatesAreCheaperThanTheirCharacters) {
    const std::u32string chars = U"2024年";
    const std::vector<Candidate> out = propose(chars, 0);
    // The pointer leads into out, so that vector has to outlive it. The one-line checks below can
    // use a temporary, because they compare the pointer with null and do not read through it.
    const Candidate * date = ending_at(out, 5);
    ASSERT_NE(date, nullptr);
    EXPECT_EQ(date->id, 0);
    EXPECT_EQ(date->weight, -900000);

    // Without a leading 从 a range needs 到, 至, ~ or a dash after the first date's unit; with
    // it, the lone date is not proposed.
    EXPECT_NE(ending_at(propose(U"2020年-2021年", 0), 11), nullptr);
    // Ten is the whole text with its trailing dash. The first year has no unit before the dash, so
    // no range may reach that far.
    EXPECT_EQ(ending_at(propose(U"2020-2021-", 0), 10), nullptr);
    const std::u32string from = U"从2020年";
    EXPECT_EQ(ending_at(propose(from, 0), 6), nullptr);
    // Five digits before a separator are no year; a month 13 is no month.
    EXPECT_EQ(ending_at(propose(U"12345-1-1", 0), 9), nullptr);
    EXPECT_EQ(ending_at(propose(U"2024-13-01", 0), 10), nullptr);
    // «2024-12-31» ends after «3» and after «31».
    const std::vector<Candidate> numeric = propose(U"2024-12-31", 0);
    // Four digits, a dash, two digits and a dash make 8, so the day ends at 9 when it takes one
    // digit and at 10 when it takes both.
    EXPECT_NE(ending_at(numeric, 9), nullptr);
    EXPECT_NE(ending_at(numeric, 10), nullptr);
}

// A tag can be written from what the union kept while proposing or by running the branch again,
// and both ways have to give the same string, down to doubled spaces. The order of calls in the
// loop is what reaches both.
TEST(ChineseDateTime, RecalledAndRebuiltTagsAgree) {
    struct Case {
        std::u32string text;
        size_t end;
        std::string tag;
    };
    // A tag leaves out the outermost opening and closing of its token, so one candidate can hold
    // several: «从5月到6月» closes and reopens tokens three times and so makes four. Fields follow the
    // order of the text, as in «500BC», where the year comes before the era.
    const Case cases[] = {
        {U"2024年12月31日", 11, "date { year: \"二零二四\" month: \"十二\" day: \"三十一\" }"},
        {U"公元前500年", 7, "date { era: \"公元前\" year: \"五零零\" }"},
        {U"500BC", 5, "date { year: \"五零零\" era: \"公元前\" }"},
        {U"从5月到6月", 6,
         "name: \"从\" } tokens { date { month: \"五\" } } tokens { name: \"到\" } tokens { date { month: \"六\" }"},
        {U"3:30 pm", 7, "time { hours: \"三点\" minutes: \"三十分\" suffix: \" pm\" }"},
        {U"2小时15分钟", 7, "time { hours: \"两小时\" minutes: \"十五分钟\" }"},
        {U"3点差5分", 5, "time {  hours: \"三点\" morphosyntactic_features: \"差\" minutes: \"五分\" }"},
        {U"差3点5分", 5, "time { morphosyntactic_features: \"差\" hours: \"三点\"  minutes: \"五分\" }"},
        {U"5分差3秒", 5, "time { minutes: \"五分\" morphosyntactic_features: \"差\" seconds: \"三秒\" }"},
    };
    for (const Case & c : cases) {
        const std::string text = talvex_textnorm::text::encode_utf8(c.text);
        const std::vector<Candidate> out = propose(c.text, 0);
        const Candidate * found = ending_at(out, c.end);
        ASSERT_NE(found, nullptr) << text;
        // materialize writes into the candidate it is given, so a copy goes in and the one in out
        // stays unwritten for the second round.
        Candidate recalled = *found;
        the_union().materialize(c.text, 0, recalled);
        EXPECT_EQ(recalled.text, c.tag) << text;
        // A new text empties the stash; the candidate is then written by running its branch again.
        propose(U"x", 0);
        Candidate rebuilt = *found;
        the_union().materialize(c.text, 0, rebuilt);
        EXPECT_EQ(rebuilt.text, c.tag) << text;
    }
}

// A refusal gets a text of its own, so that it differs from an empty result: a date without fields
// is spoken as an empty string, while a time without fields is refused.
std::string speak(const FieldList & fields) {
    const std::optional<std::string> words = talvex_textnorm::lang::zh::grammar().verbalize(fields);
    return words ? *words : "<none>";
}

TEST(ChineseDateTime, VerbalizersAcceptTheirOrdersOnly) {
    const FieldList nine_years = {dict("date", FieldList(9, str("year", "二")))};
    const struct {
        FieldList fields;
        // Date fields get their units from the verbalizer, so 五 becomes 五月, while time fields
        // bring their own. A range mark «-» is spoken as 到, and 从 may open a date where «—» may
        // not. An era needs a year after it. A leading 差 is followed by a space and one between
        // two time fields is not; 差 before hours alone, or at the end, is refused.
        std::string spoken;
    } cases[] = {
        {{dict("date", {str("year", "二零二四"), str("month", "五"), str("day", "一")})}, "二零二四年五月一日"},
        {{dict("date", {str("era", "公元"), str("year", "二零二四")})}, "公元二零二四年"},
        {{dict("date", {str("year", "二零二四"), str("era", "公元")})}, "<none>"},
        {{dict("date",
               {str("month", "五"), str("day", "一"), str("range", "-"), str("month", "五"), str("day", "三")})},
         "五月一日到五月三日"},
        {{dict("date",
               {str("range", "从"), str("month", "五"), str("day", "一"), str("range", "到"), str("day", "三")})},
         "从五月一日到三日"},
        {{dict("date", {str("range", "—"), str("year", "二零二四")})}, "<none>"},
        {{dict("date", {str("year", "二零二四"), str("range", "至"), str("year", "二零二五")})},
         "二零二四年至二零二五年"},
        {{dict("date", {str("era", "公元"), str("month", "五")})}, "<none>"},
        {{dict("date", {str("day", "一"), str("month", "五")})}, "<none>"},
        {{dict("date", {str("foo", "x")})}, "<none>"},
        {{dict("date", {})}, ""},
        {nine_years, "<none>"},
        {{dict("time", {str("hours", "三点"), str("minutes", "十五分")})}, "三点十五分"},
        {{dict("time", {str("hours", "三点"), str("minutes", "十五分"), str("suffix", "pm")})}, "三点十五分pm"},
        {{dict("time", {str("hours", "三点"), str("suffix", " p.m.")})}, "三点 p.m."},
        {{dict("time", {str("hours", "三点"), str("suffix", "pmam")})}, "三点pmam"},
        {{dict("time", {str("hours", "三点"), str("suffix", "下午")})}, "<none>"},
        {{dict("time", {str("suffix", "pm"), str("hours", "三点")})}, "<none>"},
        {{dict("time", {str("suffix", "pm")})}, "<none>"},
        {{dict("time", {})}, "<none>"},
        {{dict("time", {str("morphosyntactic_features", "差"), str("hours", "三点"), str("minutes", "五分")})},
         "差 三点五分"},
        {{dict("time", {str("hours", "三点"), str("morphosyntactic_features", "差"), str("minutes", "五分")})},
         "三点差五分"},
        {{dict("time", {str("hours", "三点"), str("morphosyntactic_features", "少"), str("minutes", "五分")})},
         "<none>"},
        {{dict("time", {str("morphosyntactic_features", "差"), str("hours", "三点")})}, "<none>"},
        // What «5分差3秒» is tagged as.
        {{dict("time", {str("minutes", "五分"), str("morphosyntactic_features", "差"), str("seconds", "三秒")})},
         "五分差三秒"},
        {{dict("time", {str("minutes", "五分"), str("morphosyntactic_features", "差")})}, "<none>"},
    };
    for (const auto & c : cases) {
        EXPECT_EQ(speak(c.fields), c.spoken) << c.spoken;
    }
}

}  // namespace
