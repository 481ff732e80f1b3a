// Czech clock times and written dates with eras, at the level of their functions.

#include "lang/cs/datetime.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

namespace dt = talvex_textnorm::lang::cs::datetime;

namespace {

using Expected = std::optional<std::string>;
// Sharing the type of the table entries lets a refusal sit beside expected words in one table and
// go through the same EXPECT_EQ.
const Expected NONE = std::nullopt;

// Both fields may be one digit, as in 7:5, but a three-digit hour fails. Midnight as 0:00 or 00:00
// is rejected while 24:00 passes, so a false here doesn't mean that core has no reading: it says
// "půlnoc" for both.
TEST(CsClock, SimpleTimeTest) {
    const std::pair<const char *, bool> cases[] = {
        {"9:05", true},   {"23:59", true},  {"7:5", true},      {"12:00:30", true}, {"24:00", true},
        {"12:60", false}, {"12", false},    {"1:2:3:4", false}, {"012:00", false},  {"0:00", false},
        {"00:00", false},
    };
    // The text is streamed so that a failure names its row.
    for (const auto & [text, simple] : cases) {
        EXPECT_EQ(dt::simple_time(text), simple) << text;
    }
}

// The flag decides what happens to a leading zero: "07" with true gives "sedm", "02" with false
// keeps it as "nula dvě". Two is feminine only when it stands alone; 22 ends in "dva".
TEST(CsClock, HoursMinutesAndSeconds) {
    EXPECT_EQ(dt::clock_number("2", true), "dvě");
    EXPECT_EQ(dt::clock_number("2", false), "dvě");
    EXPECT_EQ(dt::clock_number("02", false), "nula dvě");
    EXPECT_EQ(dt::clock_number("22", true), "dvacet dva");
    EXPECT_EQ(dt::clock_number("07", true), "sedm");
    EXPECT_EQ(dt::clock_number("123", true), NONE);
    // Only an exact zero time becomes "půlnoc"; 0:01 is read field by field as "nula nula jedna".
    // Hour 24 is allowed with zero minutes only.
    const std::pair<const char *, Expected> cases[] = {
        {"12:30", "dvanáct třicet"},
        {"14:00", "čtrnáct nula nula"},
        {"2:02", "dvě nula dvě"},
        {"0:15", "nula patnáct"},
        {"8:05:09", "osm nula pět nula devět"},
        {"0:00", "půlnoc"},
        {"00:00", "půlnoc"},
        {"0:01", "nula nula jedna"},
        {"24:00", "dvacet čtyři nula nula"},
        {"24:30", NONE},
        {"12:60", NONE},
        {"1:2:3:4", NONE},
    };
    for (const auto & [text, words] : cases) {
        EXPECT_EQ(dt::core(text), words) << text;
    }
}

TEST(CsClock, PartsOfDayRangesAndZones) {
    // In a rising range a full hour loses its "nula nula" and "hodin" closes the phrase, so
    // 8:30–18:00 ends in "osmnáct hodin". The falling 6:00–2:00 keeps its zeros and gets no
    // "hodin". A final h adds "hodin" only where the range hasn't already supplied it.
    const std::pair<const char *, Expected> cases[] = {
        {"10:30 pm", "deset třicet odpoledne"},
        {"10:30pm", "deset třicet odpoledne"},
        {"9:00 dop.", "devět nula nula dopoledne"},
        {"12:00 AM", "dvanáct nula nula dopoledne"},
        {"10 pm", NONE},
        {"8:00-10:00", "osm až deset hodin"},
        {"9:00–18:00", "devět až osmnáct hodin"},
        {"8:30–18:00", "osm třicet až osmnáct hodin"},
        {"6:00–2:00", "šest nula nula až dvě nula nula"},
        {"14:30 SEČ", "čtrnáct třicet středoevropského času"},
        {"9:00 UTC+2", "devět nula nula U T C plus dva"},
        {"10:00 CEST", "deset nula nula C E S T"},
        {"10:00–12:00 SEČ", "deset až dvanáct hodin středoevropského času"},
        {"9:30–11:00 UTC+1", "devět třicet až jedenáct hodin U T C plus jedna"},
        {"9:00 UTC+02", NONE},
        {"9:00 UTC + 2", NONE},
        {"15:30 h", "patnáct třicet hodin"},
        {"15:30h", "patnáct třicet hodin"},
        {"9:00-17:00 h", "devět až sedmnáct hodin"},
        {"15:30 h h", NONE},
        {"h", NONE},
    };
    for (const auto & [text, words] : cases) {
        EXPECT_EQ(dt::time(text), words) << text;
    }
}

TEST(CsClock, TimesWrittenWithAFullStop) {
    // Minutes need two digits, which keeps decimals such as 8.3 or 1.5-3.5 from being read as
    // times. Unlike the colon form, 24.00 is refused.
    const std::pair<const char *, Expected> cases[] = {
        {"8.30", "osm třicet"}, {"17.05", "sedmnáct nula pět"}, {"24.00", NONE}, {"8.60", NONE},
        {"8.3", NONE},          {"1.500", NONE},                {"123.45", NONE},
        {"20.00 h", "dvacet hodin"}, {"8.5 h", NONE},
        // a span of two such times
        {"8.30–16.30", "osm třicet až šestnáct třicet"}, {"8.30-16.30 h", "osm třicet až šestnáct třicet hodin"},
        {"8.30–16", NONE}, {"1.5-3.5", NONE}, {"8.00–16.00", "osm až šestnáct hodin"},
    };
    for (const auto & [text, words] : cases) {
        EXPECT_EQ(dt::dotted_time(text), words) << text;
    }
}

TEST(CsDates, MonthsAndWrittenDates) {
    EXPECT_EQ(dt::month("09"), "září");
    EXPECT_EQ(dt::month("bře."), "března");
    EXPECT_EQ(dt::month("leden"), "ledna");
    // Matching is case-sensitive, and a full stop is accepted after "bře" but not after the full
    // name "září".
    for (const char * none : {"13", "0", "", "září.", "Ledna", "LED"}) {
        EXPECT_EQ(dt::month(none), std::nullopt) << none;
    }
    // A day without a year is read when the flag is false and refused when it is true. Numeric
    // months are refused here, although month itself accepts "09".
    const std::pair<std::pair<const char *, bool>, Expected> cases[] = {
        {{"5. května 2023", false}, "pátého května dva tisíce dvacet tři"},
        {{"1. ledna", false}, "prvního ledna"},
        {{"07. ledna", false}, "sedmého ledna"},
        {{"24. prosince, 2024", false}, "dvacátého čtvrtého prosince dva tisíce dvacet čtyři"},
        {{"3. bře. 1999", false}, "třetího března tisíc devět set devadesát devět"},
        {{"1. ledna -44", false}, "prvního ledna mínus čtyřicet čtyři"},
        {{"1. ledna", true}, NONE},
        {{"1.1.2020", false}, NONE},
        {{"5. 5. 2023", false}, NONE},
        {{"0. ledna", false}, NONE},
        {{"32. ledna", false}, NONE},
        {{"100. ledna", false}, NONE},
    };
    for (const auto & [input, words] : cases) {
        EXPECT_EQ(dt::written_date(input.first, input.second), words) << input.first;
    }
}

TEST(CsDates, EraEndBytes) {
    size_t set = 0;
    for (bool flag : dt::ERA_END) {
        set += flag;
    }
    // The count and the six distinct characters below together fix the table exactly: an extra
    // flag breaks the sum, a moved one breaks the lookup.
    EXPECT_EQ(set, 6u);
    // The view leaves out the literal's terminating zero, which would otherwise be looked up too.
    // Unsigned char keeps the index from being negative.
    for (unsigned char c : std::string_view(".CDElr")) {
        EXPECT_TRUE(dt::ERA_END[c]) << c;
    }
}

}  // namespace
