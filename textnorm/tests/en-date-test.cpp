// The English date tagger: year readings, month and day readers, the date forms, and the
// tag text written again from a reading's record.

#include "en-candidates.h"
#include "en-utf8.h"
#include "lang/en/lazy.h"
#include "lang/en/taggers/date.h"

#include <gtest/gtest.h>

namespace date = talvex_textnorm::lang::en::taggers::date;
namespace lazy = talvex_textnorm::lang::en::lazy;
using en_test::propose;
using en_test::Proposal;
using en_test::utf8;

namespace {

using Readings = std::vector<std::pair<size_t, std::string>>;

// Collects what date::year returns from offset 0 as plain (end, words) pairs, with a callback that
// answers true for whatever position it is given. The order of return is kept and nothing is
// merged, so comparing with a list checks order and repeated ends as well as the words.
Readings years(std::u32string_view chars) {
    Readings out;
    for (const date::YearReading & r : date::year(chars, 0, [](size_t) { return true; })) {
        out.emplace_back(r.end, r.words);
    }
    return out;
}

// The text of the date candidate ending at `end`, or nothing.
std::optional<std::string> date_at(std::u32string_view chars, size_t end) {
    // Candidates are tuples with the end first and the tag text third. The first one with this end
    // wins, so a later candidate sharing the end stays unseen here.
    for (const Proposal & p : propose(date::Date(), chars)) {
        if (std::get<0>(p) == end) {
            return std::get<2>(p);
        }
    }
    return std::nullopt;
}

}  // namespace

TEST(EnglishYears, ReadingsInOrder) {
    // One end can carry several readings, so an expected list may repeat it. In "1990 B.C." the
    // era without its last period ends at 8, while end 9 appears twice: once with the period
    // absorbed into "BC" and once with it kept as "BC.".
    struct Case {
        std::u32string text;
        Readings       readings;
    };
    // Neighbouring rows mark where the wording changes: 2005 keeps "two thousand" but 2010 splits
    // into pairs, and 1905 needs "oh". A plural needs a final zero, so "1995s" yields just the
    // year at end 4. "3000" has no reading alone yet gains one before "B.C.", and the era needs
    // its periods, since "1990 BC" stops at 4.
    const Case cases[] = {
        {U"2000", {{4, "two thousand"}}},
        {U"2005", {{4, "two thousand five"}}},
        {U"1001", {{4, "one thousand one"}}},
        {U"1905", {{4, "nineteen oh five"}}},
        {U"1900", {{4, "nineteen hundred"}}},
        {U"2100", {{4, "twenty one hundred"}}},
        {U"2010", {{4, "twenty ten"}}},
        {U"2023", {{4, "twenty twenty three"}}},
        {U"1066", {{4, "ten sixty six"}}},
        {U"1990s", {{4, "nineteen ninety"}, {5, "nineteen nineties"}}},
        {U"1990 s", {{4, "nineteen ninety"}, {6, "nineteen nineties"}}},
        {U"1990 x", {{4, "nineteen ninety"}}},
        {U"2000s", {{4, "two thousand"}, {5, "two thousands"}}},
        {U"1900s", {{4, "nineteen hundred"}, {5, "nineteen hundreds"}}},
        {U"1910s", {{4, "nineteen ten"}, {5, "nineteen tens"}}},
        {U"1060s", {{4, "ten sixty"}, {5, "ten sixties"}}},
        {U"2100s", {{4, "twenty one hundred"}, {5, "twenty one hundreds"}}},
        {U"2020s", {{4, "twenty twenty"}, {5, "twenty twenties"}}},
        {U"2010s", {{4, "twenty ten"}, {5, "twenty tens"}}},
        {U"1960's", {{4, "nineteen sixty"}, {6, "nineteen sixties"}}},
        {U"2020's", {{4, "twenty twenty"}}},
        {U"1995s", {{4, "nineteen ninety five"}}},
        {U"3000", {}},
        {U"'90s", {{4, "nineties"}}},
        {U"'90's", {{5, "nineties"}}},
        {U"90s", {{3, "nineties"}}},
        {U"'20s", {{4, "twenties"}}},
        {U"'95", {{3, "ninety five"}}},
        {U"10s", {}},
        {U"1990 B.C.",
         {{4, "nineteen ninety"}, {8, "nineteen ninety BC"}, {9, "nineteen ninety BC"}, {9, "nineteen ninety BC."}}},
        {U"753 A.D.", {{7, "seven fifty three AD"}, {8, "seven fifty three AD"}, {8, "seven fifty three AD."}}},
        {U"3000 B.C.", {{8, "three thousand BC"}, {9, "three thousand BC"}, {9, "three thousand BC."}}},
        {U"500 A.D.", {}},
        {U"1990 BC", {{4, "nineteen ninety"}}},
    };
    for (const Case & c : cases) {
        EXPECT_EQ(years(c.text), c.readings) << utf8(c.text);
    }
}

TEST(EnglishYears, PiecesAndLazyTexts) {
    // Two zeros have no reading as a pair, which is told apart from an empty text by nullopt.
    EXPECT_EQ(date::ties2(0, 0), std::nullopt);
    EXPECT_EQ(date::ties2(0, 7), "oh seven");
    EXPECT_EQ(date::ties2(1, 0), "ten");
    EXPECT_EQ(date::ties2(4, 0), "forty");
    EXPECT_EQ(date::ties2(2, 3), "twenty three");
    EXPECT_EQ(date::pluralize_s("twenty"), "twenties");
    // The plural follows spelling alone: a final "y" becomes "ies" and other endings take a bare
    // "s", with no "es" case for "six".
    EXPECT_EQ(date::pluralize_s("six"), "sixs");
    // A leading zero is spoken as "zero" here, where ties2 says "oh". Both characters must be
    // present and be digits, otherwise there is no value.
    const std::pair<std::u32string, std::optional<std::string>> two_digit[] = {
        {U"21", "twenty one"}, {U"05", "zero five"}, {U"00", "zero zero"}, {U"2x", std::nullopt}, {U"2", std::nullopt},
    };
    for (const auto & [chars, words] : two_digit) {
        EXPECT_EQ(date::two_digit_year(chars, 0), words) << utf8(chars);
    }
    // Lazy readings keep their ends and drop their words.
    const lazy::Restore guard(true, lazy::NO_TARGET, 0);
    // The guard lives until the end of the test body, so checks that expect real words have to
    // stay above it.
    EXPECT_EQ(years(U"1990s"), (Readings{{4, ""}, {5, ""}}));
    EXPECT_EQ(date::pluralize_s("twenty"), "");
    EXPECT_EQ(date::q("month", "may"), "");
}

TEST(EnglishMonthsAndDays, Readers) {
    // The reader reports through a callback, and each name is copied into a string so the list
    // does not depend on what the view points to.
    const auto months = [](std::u32string_view chars) {
        Readings out;
        date::months(chars, 0, [&](size_t end, std::string_view name) { out.emplace_back(end, std::string(name)); });
        return out;
    };
    // Every accepted prefix is reported, shortest first: "Sep" at 3, "Sept" at 4, and the dotted
    // form at 5.
    EXPECT_EQ(months(U"Sept."), (Readings{{3, "september"}, {4, "september"}, {5, "september"}}));
    EXPECT_EQ(months(U"Sep."), (Readings{{3, "september"}, {4, "september"}}));
    EXPECT_EQ(months(U"September"), (Readings{{3, "september"}, {4, "september"}, {9, "september"}}));
    // "May" is already the full name, so the period is not taken and the end stays at 3.
    EXPECT_EQ(months(U"May."), (Readings{{3, "may"}}));
    EXPECT_EQ(months(U"MAY"), (Readings{{3, "may"}}));
    EXPECT_EQ(months(U"SEPT"), (Readings{{3, "september"}, {4, "september"}}));
    // All capitals or a leading capital pass, but a small first letter followed by a capital gives
    // no month.
    EXPECT_EQ(months(U"mAY"), Readings{});
    EXPECT_EQ(months(U"jAnuary"), Readings{});

    using Days = std::vector<std::tuple<size_t, std::string, int>>;
    // The value is stored as int rather than uint8_t so that a failure prints a number and not a
    // character.
    const auto days = [](std::u32string_view chars) {
        Days out;
        date::days_if(chars, 0, [](size_t) { return true; },
                      [&](size_t end, const std::string & words, uint8_t v) { out.emplace_back(end, words, v); });
        return out;
    };
    EXPECT_EQ(days(U"12th"), (Days{{1, "one", 1}, {2, "twelve", 12}, {4, "twelve", 12}}));
    // A leading zero rules out the whole number, whereas "32" below still offers its first digit,
    // 3, as a day.
    EXPECT_EQ(days(U"05"), Days{});
    EXPECT_EQ(days(U"32"), (Days{{1, "three", 3}}));
    EXPECT_EQ(days(U"31st"), (Days{{1, "three", 3}, {2, "thirty one", 31}, {4, "thirty one", 31}}));
    // The ordinal suffix is not matched against the number, so "5st" is taken just like "5th".
    EXPECT_EQ(days(U"5st"), (Days{{1, "five", 5}, {3, "five", 5}}));
    // Ends count from the start of the text, article included: four characters for "the " plus one
    // digit gives 5, and the suffix gives 7.
    EXPECT_EQ(days(U"the 5th"), (Days{{5, "five", 5}, {7, "five", 5}}));
}

TEST(EnglishDates, FormsAtTheirEnds) {
    // Tail shared by the forms that fix their field order. The year-first numeric form, lone
    // years, and quarter or half forms are written without it.
    const std::string p = " preserve_order: true";
    struct Case {
        std::u32string             text;
        size_t                     end;
        std::optional<std::string> tag;
    };
    // Slashed dates are read month first while that fits: 12/05/2020 is December 5, but 25/12/2020
    // turns to day first because 25 is no month, and 13/13/2020 fits neither. A comma before the
    // year stays inside the year text with its original spacing. February allows 29 without
    // looking at a year.
    const Case cases[] = {
        {U"January 5", 9, "month: \"january\" day: \"five\"" + p},
        {U"Jan. 5th, 2021", 14, "month: \"january\" day: \"five\" year: \", twenty twenty one\"" + p},
        {U"Jan 5,2021", 10, "month: \"january\" day: \"five\" year: \",twenty twenty one\"" + p},
        {U"Sept. 5", 7, "month: \"september\" day: \"five\"" + p},
        {U"May 5st", 7, "month: \"may\" day: \"five\"" + p},
        {U"March 2020", 10, "month: \"march\" year: \"twenty twenty\"" + p},
        {U"Jan-5-2021", 10, "month: \"january\" day: \"five\" year: \"twenty twenty one\"" + p},
        {U"January 05", 10, std::nullopt},
        {U"Jan-05", 6, std::nullopt},
        {U"January 32", 10, std::nullopt},
        {U"5 January 2021", 14, "day: \"five\" month: \"january\" year: \"twenty twenty one\"" + p},
        {U"the 5th January", 15, "day: \"five\" month: \"january\"" + p},
        {U"12/05/2020", 10, "month: \"december\" day: \"five\" year: \"twenty twenty\"" + p},
        {U"25/12/2020", 10, "day: \"twenty five\" month: \"december\" year: \"twenty twenty\"" + p},
        {U"13/05/2020", 10, "day: \"thirteen\" month: \"may\" year: \"twenty twenty\"" + p},
        {U"5/12/21", 7, "month: \"may\" day: \"twelve\" year: \"twenty one\"" + p},
        {U"5/7-2024", 8, std::nullopt},
        {U"5/12", 4, std::nullopt},
        {U"2020-05", 7, std::nullopt},
        {U"2020-05-06", 10, "year: \"twenty twenty\" month: \"may\" day: \"six\""},
        {U"2020-05-06", 4, "year: \"twenty twenty\""},
        {U"1990s", 5, "year: \"nineteen nineties\""},
        {U"1990 s", 6, "year: \"nineteen nineties\""},
        {U"'90s", 4, "year: \"nineties\""},
        {U"753 B.C.", 8, "year: \"seven fifty three BC\""},
        {U"1Q21", 4, "text: \"first quarter\" year: \"twenty one\""},
        {U"2H21", 4, "text: \"second half\" year: \"twenty one\""},
        {U"3Q24", 4, "text: \"third quarter\" year: \"twenty four\""},
        {U"3H21", 4, std::nullopt},
        {U"1Q2021", 6, std::nullopt},
        // Days past the month's length are no dates.
        {U"February 30", 11, std::nullopt},
        {U"February 29", 11, "month: \"february\" day: \"twenty nine\"" + p},
        {U"April 31", 8, std::nullopt},
        {U"31/04/2021", 10, std::nullopt},
        {U"30/04/2021", 10, "day: \"thirty\" month: \"april\" year: \"twenty twenty one\"" + p},
        {U"13/13/2020", 10, std::nullopt},
    };
    for (const Case & c : cases) {
        // Rows hold just the fields, and the wrapper is added here. A row without a tag expects no
        // candidate at that end, though other ends may still have one.
        const std::optional<std::string> expected = c.tag ? std::optional("date { " + *c.tag + " }") : std::nullopt;
        EXPECT_EQ(date_at(c.text, c.end), expected) << utf8(c.text);
    }
    // Stricter than a missing tag in the table: these texts must produce no candidate at any end.
    // A bare day number is not a date, and the date inside "(5 May)" is not found from behind the
    // bracket.
    for (const std::u32string text : {U"12345", U"5 apples", U"mAY 5", U"the 5th of May", U"b 5", U"(5 May)"}) {
        EXPECT_EQ(propose(date::Date(), text), std::vector<Proposal>{}) << utf8(text);
    }
    for (const Proposal & p : propose(date::Date(), U"2020-05-06")) {
        // The bare year ending at 4 and the full date ending at 10 carry the same value, so it
        // does not favour the longer one.
        EXPECT_EQ(std::get<1>(p), 1090000);
    }
}

// A lazy pass followed by materialization writes what the full pass writes, for every
// form, from the stash or from a re-run of one branch.
TEST(EnglishDates, MaterializedTextsEqualTheFullPass) {
    const std::u32string texts[] = {
        U"Jan. 5th, 2021", U"May 5, 2024", U"the 5th January 2021", U"5/12/21",  U"25/12/2020",
        U"2020-05-06",     U"20-05-06",    U"1990 B.C.",            U"'90s",     U"2H21",
        U"Jan-5-2021",     U"March 2020",  U"1990 s",               U"Sept. 5th",
    };
    const date::Date tagger;
    for (const std::u32string & chars : texts) {
        const std::vector<Proposal> full = propose(tagger, chars);
        // An empty list would let the comparisons below pass without checking anything.
        ASSERT_FALSE(full.empty()) << utf8(chars);
        std::vector<talvex_textnorm::lattice::Candidate> lazy_out;
        // Cleared before the lazy pass, so that whatever materialize finds there comes from this
        // text and not from the previous one.
        lazy::clear_stash();
        {
            // The block ends lazy mode before materialize is called, since words come out empty
            // while it is on.
            const lazy::Restore guard(true, lazy::NO_TARGET, 0);
            tagger.candidates(chars, 0, lazy_out);
        }
        // Must stop the test on a mismatch, because the loop below indexes both lists with the
        // same i. Pairing by position also requires both passes to propose candidates in the same
        // order.
        ASSERT_EQ(lazy_out.size(), full.size()) << utf8(chars);
        for (size_t i = 0; i < lazy_out.size(); ++i) {
            EXPECT_EQ(lazy_out[i].text, "");
            tagger.materialize(chars, 0, lazy_out[i]);
            EXPECT_EQ(lazy_out[i].text, std::get<2>(full[i])) << utf8(chars) << " end " << lazy_out[i].end;
        }
        // Without a stash the chosen branch runs again.
        lazy::clear_stash();
        for (const Proposal & p : full) {
            // Rebuilt from the end and the second tuple value alone, with no text and a zero last
            // field, so those two must be enough for materialize to arrive at the same text.
            talvex_textnorm::lattice::Candidate c{"", std::get<0>(p), std::get<1>(p), 0};
            tagger.materialize(chars, 0, c);
            EXPECT_EQ(c.text, std::get<2>(p)) << utf8(chars);
        }
    }
}
