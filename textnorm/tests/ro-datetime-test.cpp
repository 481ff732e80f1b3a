// Romanian days, months and clock times: hours, minute phrases, midnight, ranges, day
// parts, seconds and time zones.

#include "lang/ro/date.h"
#include "lang/ro/time.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace ro = talvex_textnorm::lang::ro;
using Strings = std::vector<std::string>;

TEST(RoDate, DaysAndMonths) {
    // Day one takes the ordinal "întâi", with or without a leading zero, while the days after it
    // take cardinals such as "doi".
    EXPECT_EQ(ro::date::day("1").value_or("<none>"), "întâi");
    EXPECT_EQ(ro::date::day("01").value_or("<none>"), "întâi");
    EXPECT_EQ(ro::date::day("2").value_or("<none>"), "doi");
    EXPECT_EQ(ro::date::day("21").value_or("<none>"), "douăzeci și unu");
    EXPECT_EQ(ro::date::day("31").value_or("<none>"), "treizeci și unu");
    // Out-of-range numbers, empty text, three digits and letters all give an empty optional rather
    // than a clamped day.
    for (const char * text : {"00", "32", "", "123", "a"}) {
        EXPECT_FALSE(ro::date::day(text)) << text;
    }
    // The second argument is the inclusive upper limit: "05" parses to 5 under 12, while "13"
    // exceeds it and yields nothing.
    EXPECT_EQ(ro::date::small("05", 12), 5);
    EXPECT_FALSE(ro::date::small("13", 12));
}

TEST(RoTime, Hours) {
    const std::pair<const char *, const char *> cases[] = {
        {"1", "unu"},  {"01", "unu"}, {"2", "două"}, {"12", "douăsprezece"}, {"21", "douăzeci și unu"},
        {"22", "douăzeci și două"}, {"0", "zero"},
    };
    // Hours agree in the feminine, hence "două" and "douăzeci și două", whereas day 2 above reads
    // "doi".
    for (const auto & [text, words] : cases) {
        EXPECT_EQ(ro::time::hour(text).value_or("<none>"), words) << text;
    }
    EXPECT_FALSE(ro::time::hour("24"));
    EXPECT_FALSE(ro::time::hour("123"));
}

TEST(RoTime, CoreMinutePhrases) {
    EXPECT_EQ(ro::time::core("3:15", false),
              (Strings{"trei și un sfert", "trei și cincisprezece", "trei și cincisprezece minute"}));
    EXPECT_EQ(ro::time::core("3:00", false), Strings{"trei"});
    // With the flag set, a full hour lists the same words twice. The duplicate is part of the
    // result, so removing it would change the number of readings.
    EXPECT_EQ(ro::time::core("3:00", true), (Strings{"trei", "trei"}));
    EXPECT_EQ(ro::time::core("3:11", false), Strings{"trei și unsprezece minute"});
    // Minutes are neuter and take "de" from twenty on.
    EXPECT_EQ(ro::time::core("3:12", false), Strings{"trei și douăsprezece minute"});
    EXPECT_EQ(ro::time::core("3:22", false), Strings{"trei și douăzeci și două de minute"});
    // Minutes must be two digits and below 60; otherwise the list is empty.
    EXPECT_TRUE(ro::time::core("3:60", false).empty());
    EXPECT_TRUE(ro::time::core("3:5", false).empty());
}

// Minutes without a phrase of their own read as "și N minute", so that a clock time is
// never left as digits.
TEST(RoTime, MinutesBelowTenAllRead) {
    EXPECT_EQ(ro::time::core("3:07", false), Strings{"trei și șapte minute"});
    // One minute phrase times two day parts gives 2.
    EXPECT_EQ(ro::time::period_readings("3:07 pm"), 2u);
}

TEST(RoTime, Readings) {
    // The order within each list is part of the contract. For "3:30 p.m." three phrases are each
    // paired with "seara" and then "după-amiaza", giving six entries, and the repeated "treizeci
    // de minute" pair stays in. Zero seconds are dropped, as in "4:32:00", and a bare "10-11"
    // without minutes is no time range.
    const std::pair<const char *, Strings> cases[] = {
        {"00:00", {"miezul nopții", "zero"}},
        {"3 pm", {"trei seara", "trei după-amiaza"}},
        {"3:30 p.m.",
         {"trei și jumătate seara", "trei și jumătate după-amiaza", "trei și treizeci de minute seara",
          "trei și treizeci de minute după-amiaza", "trei și treizeci de minute seara",
          "trei și treizeci de minute după-amiaza"}},
        {"10:25:30", {"zece și douăzeci și cinci de minute și treizeci de secunde"}},
        {"2:01:09", {"două ore, un minut și nouă secunde"}},
        {"4:32:00", {"patru ore și treizeci și două de minute"}},
        {"10:21:01", {"zece și douăzeci și unu de minute și o secundă"}},
        {"10-11", {}},
        {"UTC", {}},
    };
    for (const auto & [text, readings] : cases) {
        EXPECT_EQ(ro::time::time(text), readings) << text;
    }
    const Strings range = ro::time::time("10:00-12:30");
    // The range may have several readings, so the test looks for this one at any position.
    EXPECT_NE(std::find(range.begin(), range.end(), "de la zece la douăsprezece și jumătate"), range.end());
    EXPECT_EQ(ro::time::time("14:30 UTC").at(0), "paisprezece și treizeci U T C");
    EXPECT_EQ(ro::time::time("10:00 UTC+2").at(0), "zece fix U T C plus doi");
}

TEST(RoTime, PeriodReadingsCountTheReadings) {
    for (const char * text : {"3:30 p.m.", "3:30pm", "7:15 AM", "11:05 am", "10:45 P.M."}) {
        const std::optional<unsigned> count = ro::time::period_readings(text);
        // Stops the test before the optional is dereferenced below.
        ASSERT_TRUE(count) << text;
        EXPECT_EQ(*count, ro::time::time(text).size()) << text;
    }
    // The count must match the size of the list from time(), duplicates included: 3 phrases x 2
    // day parts = 6.
    EXPECT_EQ(ro::time::period_readings("3:30 p.m."), 6u);
    EXPECT_FALSE(ro::time::period_readings("24:00 pm"));
    // A count exists just for times with minutes: "3 pm" has two readings in time() but gives no
    // count here.
    EXPECT_FALSE(ro::time::period_readings("3 pm"));
}

}  // namespace
