// Hungarian number words: the digit reader, the speller over each rule of the words, the
// stem repair, the from/until endings and the weight of large numbers.

#include "lang/hu/taggers/cardinal.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

namespace card = talvex_textnorm::lang::hu::taggers::cardinal;

// Builds large powers in the number type itself, because 10^21 does not fit an unsigned 64-bit
// literal. For n = 0 the loop does not run and the result is 1.
card::Value pow10(unsigned n) {
    card::Value v = 1;
    while (n-- > 0) {
        v *= 10;
    }
    return v;
}

// Groups run together up to 1999 and take hyphens from 2001 on. Two is "kettő" when 2000 opens the
// number, but "két" before "ezer" in 12000, 202000 and 1002000, and before "száz" and "millió".
TEST(HuNumberWords, SpellsEachRuleOfTheWords) {
    // Expected words follow the unit, tens, hundreds and scale tables by hand.
    const std::vector<std::pair<card::Value, const char *>> cases = {
        {0, "nulla"},
        {2, "kettő"},
        {10, "tíz"},
        {11, "tizenegy"},
        {12, "tizenkettő"},
        {19, "tizenkilenc"},
        {20, "húsz"},
        {21, "huszonegy"},
        {30, "harminc"},
        {47, "negyvenhét"},
        {99, "kilencvenkilenc"},
        {100, "száz"},
        {101, "százegy"},
        {115, "száztizenöt"},
        {200, "kétszáz"},
        {222, "kétszázhuszonkettő"},
        {999, "kilencszázkilencvenkilenc"},
        {1000, "ezer"},
        {1001, "ezeregy"},
        {1234, "ezerkétszázharmincnégy"},
        {1999, "ezerkilencszázkilencvenkilenc"},
        {2000, "kettőezer"},
        {2001, "kettőezer-egy"},
        {2026, "kettőezer-huszonhat"},
        {12000, "tizenkétezer"},
        {21000, "huszonegyezer"},
        {22500, "huszonkétezer-ötszáz"},
        {202000, "kétszázkétezer"},
        {300500, "háromszázezer-ötszáz"},
        {1000000, "millió"},
        {1000001, "millió-egy"},
        {1001001, "millió-ezeregy"},
        {1002000, "millió-kétezer"},
        {2500000, "kétmillió-ötszázezer"},
        {12000000, "tizenkétmillió"},
        {123456789, "százhuszonhárommillió-négyszázötvenhatezer-hétszáznyolcvankilenc"},
        {3000000000ULL, "hárommilliárd"},
        {pow10(12), "billió"},
        {pow10(21), "trilliárd"},
    };
    for (const auto & c : cases) {
        EXPECT_EQ(card::spell_number(c.first, false), c.second) << static_cast<unsigned long long>(c.first);
    }
    // The flag puts "egy" before a leading scale of one from a million up. One thousand stays
    // "ezer" with either value.
    EXPECT_EQ(card::spell_number(1000000, true), "egymillió");
    EXPECT_EQ(card::spell_number(1001001, true), "egymillió-ezeregy");
    EXPECT_EQ(card::spell_number(pow10(21), true), "egytrilliárd");
    EXPECT_EQ(card::spell_number(1000, true), "ezer");
}

TEST(HuNumberWords, ReadsEveryPrefixAndDigitGroups) {
    // Collects the number read at each prefix, shortest first.
    const auto readings = [](const std::u32string & text) {
        std::vector<std::pair<size_t, unsigned long long>> out;
        card::Numbers numbers(text, 0);
        card::NumberReading r;
        while (numbers.next(r)) {
            // The cast can cut off values beyond 64 bits, which is harmless because the two
            // longest inputs are checked by count and by end, not by value.
            out.push_back({r.end, static_cast<unsigned long long>(r.value)});
        }
        return out;
    };
    using R = std::vector<std::pair<size_t, unsigned long long>>;
    EXPECT_EQ(readings(U"12345"), (R{{1, 1}, {2, 12}, {3, 123}, {4, 1234}, {5, 12345}}));
    // A separator needs a full group of three behind it, so nothing ends at "1.2" or "1.23".
    EXPECT_EQ(readings(U"1.234.567"), (R{{1, 1}, {5, 1234}, {9, 1234567}}));
    EXPECT_EQ(readings(U"1 234"), (R{{1, 1}, {5, 1234}}));
    // A first group has at most three digits, so after "1234" the space ends the number.
    EXPECT_EQ(readings(U"1234 567"), (R{{1, 1}, {2, 12}, {3, 123}, {4, 1234}}));
    // A leading zero is a complete number and nothing may be added to it, neither digits nor a
    // group.
    EXPECT_EQ(readings(U"007"), (R{{1, 0}}));
    EXPECT_EQ(readings(U"0 123"), (R{{1, 0}}));
    EXPECT_EQ(readings(U"1.23"), (R{{1, 1}}));
    // A fourth digit after the group does not withdraw the reading of "1.234"; it is offered as a
    // prefix like the rest.
    EXPECT_EQ(readings(U"1.2345"), (R{{1, 1}, {5, 1234}}));
    EXPECT_EQ(readings(U"x1"), R{});
    // Ungrouped numbers stop at 24 digits, so the 25th nine adds no reading. Eight groups of three
    // come to the same limit: 24 digits and 7 spaces make end 31.
    EXPECT_EQ(readings(std::u32string(25, U'9')).size(), 24u);
    EXPECT_EQ(readings(U"100 000 000 000 000 000 000 000 000").back().first, 31u);  // eight groups, not nine
}

TEST(HuNumberWords, RepairsStemsAndJoinsRangeEndings) {
    // Vowels are shortened or dropped in listed combinations of stem and ending. The last three
    // words must come back unchanged; "hétesek" shows that "hét" is not repaired before just any
    // ending.
    const std::pair<const char *, const char *> stems[] = {
        {"háromas", "hármas"}, {"hétet", "hetet"},   {"kettőes", "kettes"}, {"kettőszer", "kétszer"},
        {"kettően", "ketten"}, {"hároman", "hárman"}, {"ezeres", "ezres"},  {"ezeret", "ezret"},
        {"ötben", "ötben"},    {"tízszer", "tízszer"}, {"hétesek", "hétesek"},
    };
    for (const auto & c : stems) {
        EXPECT_EQ(card::apply_stem_fixes(c.first), c.second);
    }
    // The ending follows the vowels of the word, "-tól" or "-től", and a final a becomes á first.
    // Unknown text such as "xyz" falls back to "-től".
    const std::pair<const char *, const char *> froms[] = {
        {"nulla", "nullától"}, {"öt", "öttől"},     {"hat", "hattól"},   {"három", "háromtól"},
        {"tíz", "tíztől"},     {"száz", "száztól"}, {"ezer", "ezertől"}, {"egymillió", "egymilliótól"},
        {"xyz", "xyztől"},
    };
    for (const auto & c : froms) {
        EXPECT_EQ(card::from_suffix(c.first), c.second);
    }
    // This ending has one form for both words, but the final a is lengthened here too.
    EXPECT_EQ(card::to_suffix("nulla"), "nulláig");
    EXPECT_EQ(card::to_suffix("öt"), "ötig");
}

TEST(HuNumberWords, LowersTheWeightOfScaleGroupsOfOne) {
    // Each group of exactly one from the million up costs 1000: 1001000000 has one milliard and
    // one million, hence -2000. The single thousand in 11001000 is free, and eleven million is not
    // one.
    const std::pair<unsigned long long, int64_t> cases[] = {
        {999999, 0},       {1000000, -1000}, {1234567, -1000},    {2000000, 0},
        {11001000, 0},     {1000000000, -1000}, {1001000000, -2000},
    };
    for (const auto & c : cases) {
        EXPECT_EQ(card::large_number_bonus(c.first), c.second) << c.first;
    }
}

}  // namespace
