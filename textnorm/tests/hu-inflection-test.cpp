// Hungarian inflection: case and plural forms written after an abbreviation and spoken on
// the full word, the ending adjustment after a shortened stem, and capitalization.

#include "lang/hu/graph_utils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

namespace gu = talvex_textnorm::lang::hu::graph_utils;

// Both halves must match exactly; the position in the list does not matter, so order is checked
// only where a test indexes the vector.
bool has(const std::vector<gu::Inflected> & pairs, const std::string & written, const std::string & spoken) {
    return std::find(pairs.begin(), pairs.end(), gu::Inflected(written, spoken)) != pairs.end();
}

// The third argument selects the singular row when true and the plural forms when false, as with
// kg-ok and kg-okat. The spoken word doubles its last consonant before the instrumental, hence
// "perccel".
TEST(HuInflection, InflectsWordsAfterTheirWrittenForm) {
    const std::vector<gu::Inflected> ora = gu::naive_inflector("ó", "óra", true);
    // This must be ASSERT, not EXPECT: the next check indexes the vector, and a wrong size has to
    // stop the test first.
    ASSERT_EQ(ora.size(), 17u);  // the whole-word row, with its extra 'akor'
    EXPECT_EQ(ora[0], gu::Inflected("ó-t", "órát"));
    EXPECT_TRUE(has(ora, "ó-nak", "órának"));
    EXPECT_TRUE(has(ora, "ó-ban", "órában"));
    EXPECT_TRUE(has(ora, "ó-kor", "órakor"));
    const std::vector<gu::Inflected> perc = gu::naive_inflector("p", "perc", true);
    EXPECT_TRUE(has(perc, "p-et", "percet"));
    EXPECT_TRUE(has(perc, "p-cel", "perccel"));
    const std::vector<gu::Inflected> kg = gu::naive_inflector("kg", "kilogramm", false);
    EXPECT_TRUE(has(kg, "kg-ok", "kilogrammok"));
    EXPECT_TRUE(has(kg, "kg-okat", "kilogrammokat"));
    EXPECT_TRUE(gu::naive_inflector("x", "box", false).empty());
    // A hyphen already in the abbreviation replaces the added one: "a-b" gives "a-t", with the
    // ending in place of the "b", and "a-bt", with the ending after it.
    const std::vector<gu::Inflected> hyphen = gu::naive_inflector("a-b", "méter", true);
    EXPECT_EQ(hyphen[0], gu::Inflected("a-t", "métert"));
    EXPECT_EQ(hyphen[1], gu::Inflected("a-bt", "métert"));
}

// The ending loses whatever repeats the part of the word missing from the stem. "ór" lacks the "a"
// of "óra", so "át" shrinks to "t".
TEST(HuInflection, AdjustsEndingsAfterAShortenedStem) {
    const std::pair<const char *, const char *> ora[] = {
        {"át", "t"}, {"ának", "nak"}, {"ában", "ban"}, {"aként", "ként"}, {"akor", "kor"}};
    for (const auto & c : ora) {
        EXPECT_EQ(gu::modify_ending("ór", "óra", c.first), c.second) << c.first;
    }
    EXPECT_EQ(gu::modify_ending("ará", "arány", "nyt"), "t");
    // "ará" lacks "ny", and "nny" is the doubled spelling of that letter, so one "ny" goes and
    // "nyal" remains.
    EXPECT_EQ(gu::modify_ending("ará", "arány", "nnyal"), "nyal");
    // A stem equal to the word lacks nothing, so the ending is returned unchanged.
    EXPECT_EQ(gu::modify_ending("méter", "méter", "rel"), "rel");
}

TEST(HuInflection, WritesEndingsAfterTheLetterName) {
    // The written ending follows the name of the letter B, "bé", and so is "-vel", while the
    // spoken one assimilates to "gigabájt" as "-tal".
    EXPECT_TRUE(has(gu::inflect_abbreviation("GB", "gigabájt", true), "GB-vel", "gigabájttal"));
    for (const char * abbreviation : {"q", "x", "y", "k2", "m", "e", "u"}) {
        EXPECT_TRUE(gu::inflect_abbreviation(abbreviation, "méter", true).empty()) << abbreviation;
    }
    // The accented first letter takes two bytes in UTF-8, so capitalizing must work on characters;
    // the rest is lowered. "ß" has no single-letter capital in the standard case mapping and
    // stays.
    EXPECT_EQ(gu::hu_capitalize("éVSZÁM"), "Évszám");
    EXPECT_EQ(gu::hu_capitalize("ßx"), "ßx");
}

}  // namespace
