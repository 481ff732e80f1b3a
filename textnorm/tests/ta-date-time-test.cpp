// Tamil date tables, field writers and clock times at function level.

#include "lang/ta/date_time.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

namespace date_time = talvex_textnorm::lang::ta::date_time;

// The table matches whole spellings. The dotted abbreviation expands to the full month, the full
// name maps to itself, and the near miss in the third check gets nothing.
TEST(TaDates, MonthsAndEras) {
    EXPECT_EQ(date_time::named_month("செப்."), std::optional<std::string_view>("செப்டம்பர்"));
    EXPECT_EQ(date_time::named_month("ஜூலை"), std::optional<std::string_view>("ஜூலை"));
    EXPECT_FALSE(date_time::named_month("செப்ட்."));
    // A bare digit, a zero-padded pair and a Tamil digit must reach the same month, because digits
    // are folded before the lookup.
    for (const char * text : {"9", "09", "௯"}) {
        EXPECT_EQ(date_time::month(text), std::optional<std::string_view>("செப்டம்பர்")) << text;
    }
    // 13 and 0 lie outside 1 to 12. "009" is refused for its length, although its value would be a
    // valid month.
    for (const char * text : {"13", "009", "0"}) {
        EXPECT_FALSE(date_time::month(text)) << text;
    }
    EXPECT_EQ(date_time::era("கி.மு."), std::optional<std::string_view>("கிறிஸ்துவுக்கு முன்"));
    EXPECT_EQ(date_time::era("AD"), std::optional<std::string_view>("கிறிஸ்துவுக்குப் பின்"));
    // Era marks are case sensitive: "AD" has a reading, while "ad" has none.
    EXPECT_FALSE(date_time::era("ad"));
}

TEST(TaDates, DigitFoldingAndNumericValues) {
    EXPECT_EQ(date_time::ascii("௨௦௨௪"), std::optional<std::string>("2024"));
    EXPECT_FALSE(date_time::ascii("12a"));
    // Empty input gives an engaged optional holding an empty string, not nullopt, so a caller of
    // ascii must test for emptiness itself. numeric_value does refuse "".
    EXPECT_EQ(date_time::ascii(""), std::optional<std::string>(""));
    const auto v = date_time::numeric_value("2024", 4);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->value, 2024u);
    EXPECT_EQ(v->first_digit, 2);
    EXPECT_EQ(v->digits, 4);
    // The second argument caps the digit count. Four digits fail against 2 and against 3, and five
    // fail against 4, so an overlong text is refused rather than cut short.
    EXPECT_FALSE(date_time::numeric_value("2024", 2));
    EXPECT_FALSE(date_time::numeric_value("123", 2));
    EXPECT_FALSE(date_time::numeric_value("1234", 3));
    // The value alone loses the leading zero: "07" gives 7. first_digit 0 and digits 2 keep what
    // was written, which lets a caller tell "07" from "7".
    const auto w = date_time::numeric_value("07", 2);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->value, 7u);
    EXPECT_EQ(w->first_digit, 0);
    EXPECT_EQ(w->digits, 2);
    EXPECT_FALSE(date_time::numeric_value("12345", 4));
    EXPECT_FALSE(date_time::numeric_value("", 4));
}

TEST(TaDates, DaysAndYears) {
    EXPECT_EQ(date_time::day("05"), std::optional<std::string>("ஐந்து"));
    EXPECT_EQ(date_time::day("௫"), std::optional<std::string>("ஐந்து"));
    EXPECT_EQ(date_time::day("31"), std::optional<std::string>("முப்பத்து ஒன்று"));
    // "0", "00" and "32" are out of range for a day. "005" has the value 5 but one digit too many.
    for (const char * text : {"0", "00", "32", "005"}) {
        EXPECT_FALSE(date_time::day(text)) << text;
    }
    const char * nineteen_ninety_nine = "ஆயிரத்து தொள்ளாயிரத்து தொண்ணூற்று ஒன்பது";
    EXPECT_EQ(date_time::year("1999", true), std::optional<std::string>(nineteen_ninety_nine));
    EXPECT_EQ(date_time::year("1999", false), std::optional<std::string>(nineteen_ninety_nine));
    // The flag narrows the accepted years. 999 and 3021 pass only with false, 1999 passes with
    // both and reads the same, and a leading zero is refused either way.
    EXPECT_TRUE(date_time::year("999", false));
    EXPECT_TRUE(date_time::year("3021", false));
    EXPECT_FALSE(date_time::year("999", true));
    EXPECT_FALSE(date_time::year("3021", true));
    EXPECT_FALSE(date_time::year("0999", false));
    EXPECT_FALSE(date_time::year("0999", true));
}

TEST(TaDates, FieldWriters) {
    // The buffer already holds text ending in a space. The field is appended after it, with the
    // old content kept and no second space added.
    std::string out = "x ";
    date_time::push_field(out, "era", "கிறிஸ்துவுக்கு முன்");
    EXPECT_EQ(out, "x era: \"கிறிஸ்துவுக்கு முன்\"");
    EXPECT_EQ(date_time::fld("day", "ஐந்து"), "day: \"ஐந்து\"");
}

TEST(TaClock, RecognizeClock) {
    // The weight follows the shape of the text. Hour and minute alone give 0.3, a zone leaves that
    // unchanged, am or pm gives -0.1, and seconds without a period give 0.0. on_hour needs written
    // zero minutes, so "5 pm" is false; Tamil zeros set it in "10:௦௦" but not when am follows.
    const std::tuple<const char *, bool, double> clocks[] = {
        {"10:30", false, 0.3},     {"10:00", true, 0.3},     {"10:௦௦", true, 0.3},   {"10:00 am", true, -0.1},
        {"10:௦௦ am", false, -0.1}, {"5 pm", false, -0.1},    {"10:30:15", false, 0.0}, {"24:30", false, 0.3},
        {"10:30 IST", false, 0.3}, {"5:30 p.m.", false, -0.1},
    };
    for (const auto & [text, on_hour, weight] : clocks) {
        const auto shape = date_time::recognize_clock(text);
        // ASSERT_TRUE leaves the test when there is no result, so the dereferences below never
        // touch an empty one. Rows after a failing one are then not run.
        ASSERT_TRUE(shape) << text;
        EXPECT_EQ(shape->on_the_hour, on_hour) << text;
        EXPECT_DOUBLE_EQ(shape->weight, weight) << text;
    }
    // A bare hour needs am or pm, and a zone does not replace it. With a period the hour must be 1
    // to 12, so 13 and 0 fail, and seconds are not taken. Without one, 24 is still an hour but 25
    // is not. The zone needs a space before it, and "aM" fails for its mixed case.
    for (const char * text : {"5", "5 IST", "10:30:15 pm", "13:30 pm", "0:30 am", "25:00", "12:60", "1:2:3:4",
                              "12:30:", "௫ pm", "10:30IST", "IST", "5 aM"}) {
        EXPECT_FALSE(date_time::recognize_clock(text)) << text;
    }
}

TEST(TaClock, TimeTags) {
    // With true the fields come wrapped in "time { }"; with false only the bare fields are
    // returned, as in the checks below.
    const auto full = date_time::clock("5:30 pm IST", true);
    ASSERT_TRUE(full);
    EXPECT_EQ(full->first, "time { day_period: \"மாலை\" hours: \"ஐந்து\" minutes: \"முப்பது\" zone: \"ஐ எஸ் டி\" }");
    EXPECT_DOUBLE_EQ(full->second, -0.1);
    // Zero minutes produce no minutes field, so "5:00" leaves just the hour.
    EXPECT_EQ(date_time::clock("5:00", false)->first, "hours: \"ஐந்து\"");
    // The rows sit on both sides of the changes of period: 4 am is still night but 5:30 am is
    // morning, 4 pm is still afternoon but 5 pm is evening, and evening at 7:15 pm has become
    // night by 9 pm. 12 am counts as night and 12 pm as noon.
    const std::pair<const char *, const char *> periods[] = {
        {"12:15 am", "இரவு"}, {"12:15 pm", "மதியம்"}, {"7:15 pm", "மாலை"}, {"9 pm", "இரவு"}, {"9 am", "காலை"},
        {"4 pm", "மதியம்"},    {"5 pm", "மாலை"},      {"5:30 am", "காலை"}, {"4 am", "இரவு"},
    };
    for (const auto & [text, period] : periods) {
        const auto tag = date_time::clock(text, false);
        ASSERT_TRUE(tag) << text;
        // rfind with position 0 can match only at the start, so a result of 0 means "begins with".
        // This pins the period and its place before the hours, whatever the hour words are.
        EXPECT_EQ(tag->first.rfind(std::string("day_period: \"") + period + "\" hours: ", 0), 0u) << tag->first;
    }
    EXPECT_EQ(date_time::clock("12:15 am", false)->first,
              "day_period: \"இரவு\" hours: \"பன்னிரண்டு\" minutes: \"பதினைந்து\"");
}

TEST(TaClock, SpokenClock) {
    // A unit of one is spoken as "ஒரு" and takes 0.01 off the weight. "1:01" has two such units,
    // so 0.3 drops twice; "5:30:01" starts from the 0.0 of a time with seconds and drops once, to
    // -0.01.
    const std::tuple<const char *, const char *, double> cases[] = {
        {"5:30", "ஐந்து மணி முப்பது நிமிடங்கள்", 0.3},
        {"1:01", "ஒரு மணி ஒரு நிமிடம்", 0.3 - 0.01 - 0.01},
        {"5:00", "ஐந்து மணி", 0.3},
        {"5:30:01", "ஐந்து மணி முப்பது நிமிடங்கள் ஒரு விநாடி", -0.01},
    };
    for (const auto & [text, words, weight] : cases) {
        const auto spoken = date_time::spoken_clock(text);
        ASSERT_TRUE(spoken) << text;
        EXPECT_EQ(spoken->first, words) << text;
        EXPECT_DOUBLE_EQ(spoken->second, weight) << text;
    }
    // Minutes need two digits, the hour takes at most two, the colon is required, and am or pm is
    // not handled by this reading.
    for (const char * text : {"5:3", "123:45", "5:30 pm", "530"}) {
        EXPECT_FALSE(date_time::spoken_clock(text)) << text;
    }
}

}  // namespace
