// Tagalog dates, clock times and money: the readers' results on the worked examples.

#include "lang/tl/taggers.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

namespace tg = talvex_textnorm::lang::tl::taggers;

using Readings = std::vector<std::pair<int, std::string>>;

// "Ene." reads while "Enero." does not: the point belongs to the short form only. "May" stays
// unread with or without a point, since may is the everyday Tagalog word for "there is" and opens
// sentences such as "May 3 aso".
TEST(TlDate, MonthsAndDays) {
    for (const char * m : {"enero", "ENERO", "Ene", "Ene."}) {
        EXPECT_EQ(tg::month_name(m), "Enero") << m;
    }
    for (const char * none : {"Enero.", "January", "May", "May."}) {
        EXPECT_FALSE(tg::month_name(none)) << none;
    }
    // Both the range and the width count: "00" names no month, and "013" has a digit too many.
    EXPECT_EQ(tg::month_num("09"), "Setyembre");
    EXPECT_EQ(tg::month_num("12"), "Disyembre");
    EXPECT_FALSE(tg::month_num("00"));
    EXPECT_FALSE(tg::month_num("013"));
    // The first day is "una", the ordinal word, with or without its zero; 31 still ends in the
    // cardinal "isa".
    EXPECT_EQ(tg::day("01"), "una");
    EXPECT_EQ(tg::day("1"), "una");
    EXPECT_EQ(tg::day("31"), "tatlumpu't isa");
    for (const char * none : {"32", "0", "+1"}) {
        EXPECT_FALSE(tg::day(none)) << none;
    }
}

TEST(TlDate, Readings) {
    // 25 can only be a day, so one reading comes back. The texts are compared whole, so the order
    // of the fields counts as much as their words.
    EXPECT_EQ(tg::date("25/12/2020"),
              (Readings{{1, "date { day: \"dalawampu't lima\" month: \"Disyembre\" year: \"dalawang libo dalawampu\" }"}}));
    // Both numbers fit a month, so both orders are offered, day first with 1 and month first with
    // 0. The sentence tests expect "anim ng Mayo" for this date, which is the reading that carries
    // 0 here.
    EXPECT_EQ(tg::date("05/06/2020"),
              (Readings{{1, "date { day: \"lima\" month: \"Hunyo\" year: \"dalawang libo dalawampu\" }"},
                        {0, "date { month: \"Mayo\" day: \"anim\" year: \"dalawang libo dalawampu\" }"}}));
    // The fields keep the written order, here year, month, day.
    EXPECT_EQ(tg::date("2020-12-25"),
              (Readings{{1, "date { year: \"dalawang libo dalawampu\" month: \"Disyembre\" day: \"dalawampu't lima\" }"}}));
    // A year of two digits is read as it stands, "dalawampu", with no century added. "25.12.05"
    // below, whose year starts with a zero, has no reading.
    EXPECT_EQ(tg::date("25.12.20"),
              (Readings{{1, "date { day: \"dalawampu't lima\" month: \"Disyembre\" year: \"dalawampu\" }"}}));
    EXPECT_EQ(tg::date("Disyembre 25, 2020"),
              (Readings{{1, "date { month: \"Disyembre\" day: \"dalawampu't lima\" year: \"dalawang libo dalawampu\" }"}}));
    EXPECT_EQ(tg::date("Disyembre 2020"),
              (Readings{{1, "date { month: \"Disyembre\" year: \"dalawang libo dalawampu\" }"}}));
    EXPECT_EQ(tg::date("25 Disyembre"), (Readings{{1, "date { day: \"dalawampu't lima\" month: \"Disyembre\" }"}}));
    // All five spellings of the decade must give this one tag: 1990 in full after "mga taong".
    const std::string decade = "date { year: \"mga taong isang libo siyam na daan at siyamnapu\" }";
    for (const char * text : {"1990s", "1990's", "1990-an", "dekada 1990", "mga taong 1990"}) {
        EXPECT_EQ(tg::date(text), (Readings{{1, decade}})) << text;
    }
    // BC stands after its year and AD is read before it; "BC 500" is among the refused texts
    // below.
    EXPECT_EQ(tg::date("500 BC"), (Readings{{1, "date { year: \"limang daan bago si Kristo\" }"}}));
    EXPECT_EQ(tg::date("AD 2020"), (Readings{{1, "date { year: \"dalawang libo dalawampu ng ating panahon\" }"}}));
    // An empty list means no reading. The year may come first with hyphens but not with slashes,
    // and 1995 names no decade.
    for (const char * none : {"2020/12/25", "25.12.05", "1/2/3/4", "1995s", "BC 500", "12345 AD"}) {
        EXPECT_TRUE(tg::date(none).empty()) << none;
    }
}

TEST(TlClock, InputAndParts) {
    // The separator is an argument, so "7.05" passes only because the point is asked for. 24:00 is
    // still an hour, 25:00 is not.
    for (const auto & [text, sep] : std::vector<std::pair<const char *, char>>{
             {"7:05", ':'}, {"24:00", ':'}, {"7.05", '.'}, {"12:30:45", ':'}}) {
        EXPECT_TRUE(tg::clock_input(text, sep)) << text;
    }
    // "12:30:00" is refused although "12:30:45" passes above, so seconds of zero do not count as
    // seconds. Minutes need two digits, which rules out "12:5".
    for (const char * no : {"12:30:00", "25:00", "12:60", "12:5", "123:45", "12:30:45:10"}) {
        EXPECT_FALSE(tg::clock_input(no, ':')) << no;
    }
    // With a point as separator there are no seconds.
    EXPECT_FALSE(tg::clock_input("12.30.45", '.'));
    const std::optional<tg::ClockParts> seven = tg::clock_parts("07:00", ':');
    ASSERT_TRUE(seven);
    EXPECT_EQ(seven->hours, "pito");
    // Minutes of "00" are left empty, not spelled as "wala", so "07:00" is told by its hour alone.
    EXPECT_FALSE(seven->minutes);
    const std::optional<tg::ClockParts> full = tg::clock_parts("12:05:09", ':');
    ASSERT_TRUE(full);
    EXPECT_EQ(full->hours, "labindalawa");
    EXPECT_EQ(full->minutes, "lima");
    EXPECT_EQ(full->seconds, "siyam");
}

TEST(TlMoney, Readings) {
    using Tags = std::vector<std::string>;
    EXPECT_EQ(tg::money("₱100"), (Tags{"money { integer_part: \"isang daan\" currency_maj: \"piso\" }"}));
    EXPECT_EQ(tg::money("100 PHP"), (Tags{"money { integer_part: \"isang daan\" currency_maj: \"piso\" }"}));
    // A code after the amount gives a currency with no-break spaces; the same code before it, in
    // the next check, gives plain ones.
    EXPECT_EQ(tg::money("50 USD"),
              (Tags{"money { integer_part: \"limampu\" currency_maj: \"dolyar\u00A0ng\u00A0US\" }"}));
    EXPECT_EQ(tg::money("USD 50"), (Tags{"money { integer_part: \"limampu\" currency_maj: \"dolyar ng US\" }"}));
    EXPECT_EQ(tg::money("₱1.50"), (Tags{"money { integer_part: \"isa\" currency_maj: \"piso\" fractional_part: "
                                        "\"limampu\" currency_min: \"sentimo\" }"}));
    // With the currency written last, currency_maj closes the tag; for "₱1.50" above it follows
    // the integer part.
    EXPECT_EQ(tg::money("1.50 PHP"), (Tags{"money { integer_part: \"isa\" fractional_part: \"limampu\" currency_min: "
                                           "\"sentimo\" currency_maj: \"piso\" }"}));
    EXPECT_EQ(tg::money("₱1.00"), (Tags{"money { integer_part: \"isa\" currency_maj: \"piso\" }"}));
    // Before a quantity the fraction is a decimal digit, "lima", no centavos. Without one, as in
    // "$5.5" below, the single digit is tenths: 5 becomes 50, "limampu".
    EXPECT_EQ(tg::money("$1.5M"), (Tags{"money { integer_part: \"isa\" fractional_part: \"lima\" quantity: "
                                        "\"milyon\" currency_maj: \"dolyar\" }"}));
    EXPECT_EQ(tg::money("$5k"), (Tags{"money { integer_part: \"lima\" quantity: \"libo\" currency_maj: \"dolyar\" }"}));
    EXPECT_EQ(tg::money("₱5-10"), (Tags{"money { integer_part: \"lima hanggang sampu\" currency_maj: \"piso\" }"}));
    // A minus gives the negative field; brackets around the amount in the next check do not.
    EXPECT_EQ(tg::money("-$5"), (Tags{"money { negative: \"minus\" integer_part: \"lima\" currency_maj: \"dolyar\" }"}));
    EXPECT_EQ(tg::money("($5)"), (Tags{"money { integer_part: \"lima\" currency_maj: \"dolyar\" }"}));
    EXPECT_EQ(tg::money("₱50/kg"), (Tags{"money { integer_part: \"limampu\" currency_maj: \"piso\" "
                                         "morphosyntactic_features: \"bawat kilo\" }"}));
    // An amount below one has two readings, with the zero spoken and with the centavos alone. The
    // sentence tests expect the second for "$0.5".
    EXPECT_EQ(tg::money("$0.50"), (Tags{"money { integer_part: \"wala\" currency_maj: \"dolyar\" fractional_part: "
                                        "\"limampu\" currency_min: \"sentimo\" }",
                                        "money { fractional_part: \"limampu\" currency_min: \"sentimo\" }"}));
    // Glued to its number the cent sign gives two readings, after a blank only the first.
    EXPECT_EQ(tg::money("50¢"), (Tags{"money { integer_part: \"limampu\" currency_maj: \"sentimo\" }",
                                      "money { fractional_part: \"limampu\" currency_min: \"sentimo\" }"}));
    EXPECT_EQ(tg::money("50 ¢"), (Tags{"money { integer_part: \"limampu\" currency_maj: \"sentimo\" }"}));
    EXPECT_EQ(tg::money("$5.5"), (Tags{"money { integer_part: \"lima\" currency_maj: \"dolyar\" fractional_part: "
                                       "\"limampu\" currency_min: \"sentimo\" }"}));
    // A number without a currency and a sign without a number both give an empty list.
    for (const char * none : {"100", "₱"}) {
        EXPECT_TRUE(tg::money(none).empty()) << none;
    }
}

}  // namespace
