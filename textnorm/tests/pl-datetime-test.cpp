// Polish dates and clock times: the day, year and time readers, and the candidates of the
// date and time branches.

#include "lang/pl/datetime.h"
#include "lang/pl/mod.h"
#include "pl-proposals.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace talvex_textnorm;
using pl_proposals::name;
using pl_proposals::Proposal;
using pl_proposals::proposals;
namespace dt = lang::pl::datetime;

TEST(PolishDateTime, Readers) {
    // The day is an ordinal in the genitive, from 1 to 31, written with one or two digits; "005"
    // fails by its length although its value would fit.
    EXPECT_EQ(dt::day("05"), "piątego");
    EXPECT_EQ(dt::day("31"), "trzydziestego pierwszego");
    for (const char * bad : {"0", "32", "005", "", "a"}) {
        EXPECT_FALSE(dt::day(bad)) << bad;
    }
    // The reader adds "roku" itself, so a caller must not append it again.
    EXPECT_EQ(dt::year("2020"), "dwa tysiące dwudziestego roku");
    EXPECT_FALSE(dt::year("202"));
    EXPECT_FALSE(dt::year("3000"));

    // The flag selects the case of the hour: false gives the nominative "siódma", true the form
    // used after a preposition, "dwunastej". A minute below ten keeps its zero.
    EXPECT_EQ(dt::time_core("7:05", false), "siódma zero pięć");
    EXPECT_EQ(dt::time_core("12:30", true), "dwunastej trzydzieści");
    EXPECT_EQ(dt::time_core("0:00", true), "zera zero zero");
    EXPECT_EQ(dt::time_core("7:75", false), "siódma siedemdziesiąt pięć");
    // Rejected are hour 24, a one-digit minute, a fourth part, a missing colon and a letter among
    // the digits.
    for (const char * bad : {"24:00", "9:5", "12:30:15:01", "1230", "12:3a"}) {
        EXPECT_FALSE(dt::time_core(bad, false)) << bad;
    }
    using List = std::vector<std::string>;
    // Failure is an empty list here, not an empty optional. Midnight has two readings, the word
    // first, but with the flag set only the one in digits remains.
    EXPECT_EQ(dt::time_single("00:00 UTC", false), (List{"północ u t c", "zero zero zero u t c"}));
    EXPECT_EQ(dt::time_single("00:00", true), List{"zera zero zero"});
    EXPECT_EQ(dt::time_single("5:30 a.m", false), List{});
    EXPECT_EQ(dt::time_single("12:30 UTC+123", false), List{});
}

TEST(PolishDateTime, DateCandidates) {
    // An ISO date keeps its fields apart and in written order; the verbalizer puts the day first.
    const std::vector<Proposal> iso = proposals(U"2020-05-12", 2);
    ASSERT_EQ(iso.size(), 1u);
    EXPECT_EQ(iso[0].text, "date { year: \"dwa tysiące dwudziestego roku\" month: \"maja\" day: \"dwunastego\" }");
    EXPECT_EQ(iso[0].weight, 1060000);
    EXPECT_EQ(iso[0].end, 10u);

    // No end between "r" and its period; a lower-case word after "r." continues the sentence.
    const std::vector<Proposal> day = proposals(U"5 maja 2020 r. w", 2);
    // Ends 6, 11 and 14 lie after "maja", "2020" and "r."; the abbreviation adds no word, because
    // the year already ends in "roku".
    std::vector<size_t> ends;
    for (const Proposal & p : day) {
        ends.push_back(p.end);
    }
    EXPECT_EQ(ends, (std::vector<size_t>{6, 11, 14}));
    EXPECT_EQ(day.back().text, name("piątego maja dwa tysiące dwudziestego roku"));

    // No candidate of any length is allowed here, so a valid-looking prefix fails the test as
    // well. The loop prints the text of each offender.
    for (const char32_t * none : {U"2020", U"12", U"12:30", U"5 Maja", U"1990r.", U"lata 8", U"lata 2000", U"1970s",
                                  U"2020-13-01", U"32.01.2000", U"12.1.20"}) {
        for (const Proposal & p : proposals(none, 2)) {
            ADD_FAILURE() << p.text;
        }
    }
    // Two digits are no year after a month name, so only "5 maja" is offered, ending at 6.
    for (const Proposal & p : proposals(U"5 maja 20", 2)) {
        EXPECT_EQ(p.end, 6u);
    }
    // "44 BCE" also ends in "CE", but "44 B" is no number.
    const std::vector<Proposal> era = proposals(U"44 BCE", 2);
    ASSERT_EQ(era.size(), 1u);
    EXPECT_EQ(era[0].text, name("czterdzieści cztery przed naszą erą"));
}

TEST(PolishDateTime, TimeCandidates) {
    // Both candidates cover the same five characters; the id tells their readings apart.
    const std::vector<Proposal> midnight = proposals(U"00:00", 3);
    ASSERT_EQ(midnight.size(), 2u);
    EXPECT_EQ(midnight[0].text, name("północ"));
    EXPECT_EQ(midnight[0].weight, 1070000);
    EXPECT_EQ(midnight[1].id, 1);
    EXPECT_EQ(midnight[1].text, name("zero zero zero"));

    for (const char32_t * none : {U"24:00", U"123:45", U"9:5", U"9:555", U"12.30", U"12h30"}) {
        for (const Proposal & p : proposals(none, 3)) {
            ADD_FAILURE() << p.text;
        }
    }
    // Shorter times within the text may be offered; only a candidate over all 11 characters is
    // forbidden.
    for (const Proposal & p : proposals(U"12:30:15:01", 3)) {
        EXPECT_NE(p.end, 11u) << p.text;
    }
    // Candidates for the first time alone may come before the range, so the texts are filtered by
    // their end. The left side has two readings and the right side one, which makes two ranges,
    // the one with the word for midnight first.
    const std::vector<Proposal> range = proposals(U"00:00-06:00", 3);
    ASSERT_GE(range.size(), 2u);
    EXPECT_EQ(range.back().end, 11u);
    std::vector<std::string> texts;
    for (const Proposal & p : range) {
        if (p.end == 11u) {
            texts.push_back(p.text);
        }
    }
    EXPECT_EQ(texts, (std::vector<std::string>{name("od północy do szóstej zero zero"),
                                               name("od zera zero zero do szóstej zero zero")}));
}

}  // namespace
