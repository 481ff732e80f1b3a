// Polish money and measures: the currency and unit tables with their indexes, the integer
// and count form rules, the readings of an amount, and the candidates of the money and
// measure branches.

#include "lang/pl/mod.h"
#include "lang/pl/quantities.h"
#include "pl-proposals.h"
#include "text.h"

#include <gtest/gtest.h>

namespace {

using namespace talvex_textnorm;
using pl_proposals::name;
using pl_proposals::NBSP;
using pl_proposals::Proposal;
using pl_proposals::proposals;
namespace q = lang::pl::quantities;

TEST(PolishQuantities, TablesAndIndexes) {
    // The row numbers expected below are positions in these tables, so a row inserted before them
    // shifts them all. The sizes are asserted first because the lines after them index the tables.
    ASSERT_EQ(q::currencies().size(), 48u);
    ASSERT_EQ(q::units().size(), 206u);
    // Row 0 has to stay the złoty: the amount tests below fetch it by position.
    EXPECT_EQ(q::currencies()[0][0], "zł");
    EXPECT_EQ(q::currencies()[1][0], "PLN");
    EXPECT_EQ(q::units()[0][0], "km");

    EXPECT_EQ(q::currency_rows("5 zł"), std::vector<size_t>{0});
    EXPECT_EQ(q::currencies_starting_with('U'), (std::vector<size_t>{5, 6, 19}));
    EXPECT_EQ(q::currencies_ending_with('$'), (std::vector<size_t>{4, 6, 7, 9, 22, 24}));
    // The rows for a text are those that start with its first character joined with those that end
    // with its last. Here {5, 6, 19} and {4, 6, 7, 9, 22, 24} merge in ascending order, with row 6
    // listed once.
    EXPECT_EQ(q::currency_rows("US$"), (std::vector<size_t>{4, 5, 6, 7, 9, 19, 22, 24}));
    EXPECT_TRUE(q::currency_rows("").empty());
    for (char32_t c : {U'$', U'z', U'R', U'₹'}) {
        EXPECT_TRUE(q::currency_start(c));
    }
    // This asks about the first character alone: "z" can open "zł", while "ł" can only close it.
    for (char32_t c : {U'ł', U'5', U'¢'}) {
        EXPECT_FALSE(q::currency_start(c));
    }

    std::vector<std::string> m;
    // Units are looked up by their last character, so compound units such as "g/km" are found
    // under "m" too. Turning rows into their first spelling makes a mismatch readable and pins the
    // table order.
    for (size_t r : q::unit_rows(U'm')) {
        m.push_back(q::units()[r][0]);
    }
    EXPECT_EQ(m, (std::vector<std::string>{"km", "m", "cm", "mm", "µm", "um", "nm", "Nm", "bpm", "atm", "l/100 km",
                                           "kWh/100 km", "g/km"}));
    EXPECT_EQ(q::unit_rows(U'%').size(), 1u);
    EXPECT_TRUE(q::unit_rows(U'x').empty());
    // No character at all gives no rows, not every row.
    EXPECT_TRUE(q::unit_rows(std::nullopt).empty());
    // A prefix may be a whole unit or an unfinished one, such as "km/" on the way to "km/h". "kmx"
    // below fails because it runs past a unit.
    for (const char * prefix : {"km/", "C", "godz.", "m/h", "m²"}) {
        EXPECT_TRUE(q::unit_prefix(prefix)) << prefix;
    }
    for (const char * prefix : {"x", "kmx", "°C"}) {
        EXPECT_FALSE(q::unit_prefix(prefix)) << prefix;
    }
}

TEST(PolishQuantities, IntegerAndCountForm) {
    const std::string accepted[] = {"7",
                                    "0",
                                    "100",
                                    "123456789012",
                                    "1 000",
                                    "1.000.000",
                                    "1 000 000",
                                    "1" + NBSP + "000 000",
                                    "999 999 999 999",
                                    "1 000 000 000 000",
                                    "1 000 000 000 000 000"};
    for (const std::string & text : accepted) {
        EXPECT_TRUE(q::integer(text)) << text;
    }
    // A blank and U+00A0 may be mixed, as accepted above, but a blank and a point may not.
    // Thirteen ungrouped digits and seven groups are both too long, and signs, decimals and a
    // trailing blank are not part of an integer.
    for (const char * text : {"", "05", "1234567890123", "1 000.000", "1.000 000", "12 34", "1234 567", "0 500",
                              "1 000 ", "1  000", "1 000 000 000 000 000 000", "5,50", "-5", "5k"}) {
        EXPECT_FALSE(q::integer(text)) << text;
    }
    // ONE is for exactly "1": 21 and even "01" are MANY. FEW goes by the last digit unless the
    // number is a teen, so 22 is FEW and 12 is MANY. Grouping does not matter, as "1 002" shows.
    const std::pair<const char *, q::CountForm> forms[] = {
        {"1", q::ONE},   {"2", q::FEW},   {"5", q::MANY},   {"11", q::MANY},   {"12", q::MANY},
        {"22", q::FEW},  {"21", q::MANY}, {"", q::MANY},    {"1 002", q::FEW}, {"01", q::MANY},
    };
    for (const auto & [digits, form] : forms) {
        EXPECT_EQ(q::count_form(digits), form) << digits;
    }
}

TEST(PolishQuantities, Amounts) {
    const q::Row & zloty = q::currencies()[0];
    using List = std::vector<std::pair<std::string, double>>;
    // Keeps the weight beside each text, so the checks pin the order and the cost of the
    // alternatives as well as the words.
    auto amounts = [&](const char * text) {
        List out;
        for (const lang::pl::Reading & r : q::amounts(text, zloty)) {
            out.emplace_back(r.text, r.weight);
        }
        return out;
    };
    EXPECT_EQ(amounts("1"), (List{{"jeden złoty", 0.0}}));
    EXPECT_EQ(amounts("22"), (List{{"dwadzieścia dwa złote", 0.0}}));
    EXPECT_EQ(amounts("21"), (List{{"dwadzieścia jeden złotych", 0.0}}));
    EXPECT_EQ(amounts("5,50"), (List{{"pięć złotych pięćdziesiąt groszy", 0.0}}));
    // Złote and grosze each agree with their own number. The grosze here agree with 1, although
    // count_form gives MANY for "01" as written.
    EXPECT_EQ(amounts("1,01"), (List{{"jeden złoty jeden grosz", 0.0}}));
    EXPECT_EQ(amounts("2,03"), (List{{"dwa złote trzy grosze", 0.0}}));
    // Zero grosze may be left out or spoken. Leaving them out weighs less, and it is the reading
    // the sentence tests expect for "12,00 zł".
    EXPECT_EQ(amounts("12,00"), (List{{"dwanaście złotych", -0.1}, {"dwanaście złotych zero groszy", 0.0}}));
    // A whole part of zero is not spoken, but it has to be written: ",50" has no reading.
    EXPECT_EQ(amounts("0,50"), (List{{"pięćdziesiąt groszy", -0.2}}));
    EXPECT_EQ(amounts(",50"), List{});
    for (const char * thousands : {"5k", "5 tys.", "5 tys"}) {
        EXPECT_EQ(amounts(thousands), (List{{"pięć tysięcy złotych", 0.0}})) << thousands;
    }
    // "k" must be glued to its number, whereas "tys." may follow a blank.
    EXPECT_EQ(amounts("5 k"), List{});
    EXPECT_EQ(amounts("1,5 mln"), (List{{"jeden przecinek pięć miliona złotych", 0.0}}));
    // The digits after a point decide its meaning: three make it a thousands separator, two make
    // it grosze, as in "10.50" below.
    EXPECT_EQ(amounts("1.000"), (List{{"tysiąc złotych", 0.0}}));
    EXPECT_EQ(amounts("10.50"), (List{{"dziesięć złotych pięćdziesiąt groszy", 0.0}}));
    EXPECT_EQ(amounts(""), List{});
}

// A whole number before a scale word takes the count form of the scale word.
TEST(PolishQuantities, ScaleWordsAgreeWithTheirNumber) {
    const q::Row & zloty = q::currencies()[0];
    const std::pair<const char *, const char *> cases[] = {
        {"2 tys.", "dwa tysiące złotych"},
        {"5 mln", "pięć milionów złotych"},
        {"3 mld", "trzy miliardy złotych"},
        {"2M", "dwa miliony złotych"},
    };
    for (const auto & [text, words] : cases) {
        const lang::pl::Readings readings = q::amounts(text, zloty);
        // Guards the index on the next line. Only the first reading is compared, so further
        // alternatives may exist.
        ASSERT_FALSE(readings.empty()) << text;
        EXPECT_EQ(readings[0].text, words);
    }
}

TEST(PolishQuantities, MoneyCandidates) {
    const std::vector<Proposal> five = proposals(U"5 zł", 4);
    ASSERT_EQ(five.size(), 1u);
    // The end is counted in characters, not bytes, and lies one past the last one read: "5 zł" has
    // four.
    EXPECT_EQ(five[0].end, 4u);
    EXPECT_EQ(five[0].weight, 1080000);
    EXPECT_EQ(five[0].text, name("pięć złotych"));

    const std::vector<Proposal> cents = proposals(U"5,50 zł", 4);
    ASSERT_EQ(cents.size(), 1u);
    EXPECT_EQ(cents[0].weight, 1080000);
    const std::vector<Proposal> even = proposals(U"12,00 zł", 4);
    ASSERT_EQ(even.size(), 2u);
    // Weights of readings arrive scaled by a million on a base of 1080000: -0.1 for the silent
    // grosze gives 980000, and -0.2 for "0,50 zł" gives 880000.
    EXPECT_EQ(even[0].weight, 980000);
    EXPECT_EQ(even[1].weight, 1080000);
    EXPECT_EQ(even[1].text, name("dwanaście złotych zero groszy"));
    // at() throws on an empty list, so a missing candidate fails the test instead of reading out
    // of bounds.
    EXPECT_EQ(proposals(U"0,50 zł", 4).at(0).weight, 880000);

    const std::vector<Proposal> range = proposals(U"$5-$10", 4);
    ASSERT_EQ(range.size(), 3u);
    // The first amount alone stays a candidate beside the two readings of the whole range. Saying
    // the currency twice costs 100000 more than the base.
    EXPECT_EQ(range[0].end, 2u);
    EXPECT_EQ(range[1].text, name("pięć do dziesięciu dolarów"));
    EXPECT_EQ(range[2].text, name("pięć dolarów do dziesięciu dolarów"));
    EXPECT_EQ(range[2].weight, 1180000);
    EXPECT_EQ(range[2].id, 1);
    // With the currency on the first number only, no candidate may reach past "$5".
    for (const Proposal & p : proposals(U"$5-10", 4)) {
        EXPECT_EQ(p.end, 2u);
    }
    const std::vector<Proposal> week = proposals(U"$5/tydzień", 4);
    ASSERT_EQ(week.size(), 1u);
    // The amount stops before a slash and a word that this branch does not join to it.
    EXPECT_EQ(week[0].end, 2u);
    for (const Proposal & p : proposals(U"5 zł/tydzień", 4)) {
        EXPECT_EQ(p.end, 4u);
    }
    EXPECT_TRUE(proposals(U"5 złotych", 4).empty());
    EXPECT_TRUE(proposals(U"12:30 zł", 4).empty());
}

TEST(PolishQuantities, MeasureCandidates) {
    const std::vector<Proposal> speed = proposals(U"10 km/h", 5);
    ASSERT_EQ(speed.size(), 2u);
    // The shorter unit is offered as well: "10 km" ends at 5 and the whole "10 km/h" at 7.
    EXPECT_EQ(speed[0].end, 5u);
    EXPECT_EQ(speed[1].end, 7u);
    EXPECT_EQ(speed[1].text, name("dziesięć kilometrów na godzinę"));
    EXPECT_EQ(proposals(U"5 min.", 5).size(), 2u);
    // The 0.2 that decimal_core charges for a point, scaled by a million, on top of the 1090000
    // that the range below carries.
    EXPECT_EQ(proposals(U"2.5 km", 5).at(0).weight, 1290000);
    const std::vector<Proposal> half = proposals(U"2½ km", 5);
    ASSERT_EQ(half.size(), 2u);
    EXPECT_EQ(half[1].text, name("dwa i jedna druga kilometra"));
    const std::vector<Proposal> range = proposals(U"5-10 km", 5);
    ASSERT_EQ(range.size(), 2u);
    EXPECT_EQ(range[1].text, name("od pięć do dziesięciu kilometrów"));
    EXPECT_EQ(range[1].weight, 1090000);
    EXPECT_TRUE(proposals(U"-5-10 km", 5).empty());
    // Kelvins need a blank before the sign; the sentence tests read "300 K" as kelvins.
    EXPECT_TRUE(proposals(U"300K", 5).empty());
    // A unit has to end where its word ends, so the "km" inside "kmx" does not count.
    EXPECT_TRUE(proposals(U"5 kmx", 5).empty());
}

}  // namespace
