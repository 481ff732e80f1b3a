// Czech technical strings (spelled identifiers, domains, versions, e-mail user parts) and
// the abbreviation whitelist, at the level of their functions.

#include "lang/cs/technical.h"
#include "lang/cs/whitelist.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tech = talvex_textnorm::lang::cs::technical;
namespace whitelist = talvex_textnorm::lang::cs::whitelist;

namespace {

using Expected = std::optional<std::string>;
const Expected NONE = std::nullopt;

// One character without a spelling refuses the whole string, as the + does. The result is not
// trimmed: in x1 the digit leaves a blank after its word, while a final letter leaves none.
TEST(CsTechnical, SpellingCleaningAndNumbers) {
    EXPECT_EQ(tech::spell_chars("a-b"), "a pomlčka b");
    EXPECT_EQ(tech::spell_chars("x1"), "x jedna ");
    EXPECT_EQ(tech::spell_chars("a+b"), NONE);
    EXPECT_EQ(tech::clean("  a \t b  "), "a b");
    // Text made only of blanks and tabs cleans to an empty string.
    EXPECT_EQ(tech::clean(" \t "), "");
    for (const char * text : {"7", "0", "42", "999"}) {
        EXPECT_NE(tech::num(text), NONE) << text;
    }
    // A leading zero, a fourth digit or a stray letter refuses the number, though 0 by itself is
    // accepted above.
    for (const char * text : {"07", "1234", "4a"}) {
        EXPECT_EQ(tech::num(text), NONE) << text;
    }
}

TEST(CsTechnical, DomainsAndVersions) {
    // One bad part refuses the whole domain. Case matters in the ending: CZ is kept as written,
    // but COM is refused. A known ending may stay a word (cz) or be spelled out (e d u).
    const std::pair<const char *, Expected> domains[] = {
        {"pes.kocka.cz", "pes tečka kocka tečka cz"},
        {"mit.edu", "mit tečka e d u"},
        {"PES.CZ", "PES tečka CZ"},
        {"pes.museum", NONE},
        {"pes.c0m", NONE},
        {"p es.cz", NONE},
        {"a..cz", NONE},
        {"nodot", NONE},
        {"pes.COM", NONE},
    };
    for (const auto & [text, words] : domains) {
        EXPECT_EQ(tech::domain(text), words) << text;
    }
    EXPECT_EQ(tech::version("1.2.3", 3, 4), "jedna tečka dva tečka tři");
    // Three parts are present, as in 1.2.3, but 000 is not a readable number; 04 below fails in
    // the same way.
    EXPECT_EQ(tech::version("1.000.000", 3, 4), NONE);
    EXPECT_EQ(tech::version("10.04", 2, 2), NONE);
    EXPECT_EQ(tech::version("1.2", 3, 4), NONE);
}

TEST(CsTechnical, EmailUserReadingsInOrder) {
    EXPECT_EQ(tech::email_users::readings("ab12"), (std::vector<std::string>{"ab jedna dva", "ab dvanáct"}));
    // Shorter first groups come first: 1|2|3, 1|23, 12|3, 123.
    EXPECT_EQ(tech::email_users::readings("123"),
              (std::vector<std::string>{"jedna dva tři", "jedna dvacet tři", "dvanáct tři", "sto dvacet tři"}));
    EXPECT_TRUE(tech::email_users::readings("a+b").empty());
    // A group of several digits cannot start with zero, so 05 has only its digit-by-digit reading.
    EXPECT_EQ(tech::email_users::readings("x05"), (std::vector<std::string>{"x nula pět"}));
}

// Each digit may start a group of one, two or three: a long run would give exponentially
// many readings, so the visitor stops at its bound and keeps the order of the first ones.
TEST(CsTechnical, LongDigitRunIsBounded) {
    const std::vector<std::string> readings = tech::email_users::readings(std::string(200, '1'));
    ASSERT_EQ(readings.size(), tech::email_users::MAX_READINGS);
    std::string all_single;
    for (int i = 0; i < 200; ++i) {
        all_single += i == 0 ? "jedna" : " jedna";
    }
    EXPECT_EQ(readings.front(), all_single);
    // The unreadable + comes after far more groupings than the bound allows, yet it must still
    // empty the result.
    EXPECT_TRUE(tech::email_users::readings(std::string(200, '1') + "+").empty());
}

TEST(CsTechnical, CrossingWords) {
    // Only the form with one leading capital may cross; the match is case-sensitive.
    EXPECT_TRUE(tech::may_cross_space("Windows"));
    EXPECT_FALSE(tech::may_cross_space("windows"));
    EXPECT_FALSE(tech::may_cross_space("WINDOWS"));
}

TEST(CsWhitelist, ExpansionsAndCrossingWords) {
    EXPECT_EQ(whitelist::expansion("např."), "například");
    EXPECT_EQ(whitelist::expansion("např"), "například");
    EXPECT_EQ(whitelist::expansion("pan"), "pan");
    EXPECT_EQ(whitelist::expansion("Dr"), "doktor");
    EXPECT_EQ(whitelist::expansion("dr."), "doktor");
    // Case and period count together: Dr needs no period, dr does, and an all-capitals form is not
    // recognised.
    EXPECT_EQ(whitelist::expansion("NAPŘ."), std::nullopt);
    EXPECT_EQ(whitelist::expansion("dr"), std::nullopt);
    for (const char * word : {"č.", "čís.", "Číslo", "No", "Nový", "#", "s.", "str.", "strana", "§", "©"}) {
        EXPECT_TRUE(whitelist::may_cross_space(word)) << word;
    }
    // The bare s fails where s. passes, so the period is part of what is matched.
    for (const char * word : {"", "N", "s", "st", "paragraf"}) {
        EXPECT_FALSE(whitelist::may_cross_space(word)) << word;
    }
}

}  // namespace
