// The German grammar: its registration, the classifier's candidate identifiers and
// materialization, the crossing flags, and the split verbalization with its fraction merges.

#include "lang.h"
#include "lang/de/crossing.h"
#include "lang/de/mod.h"
#include "permute.h"
#include "tag.h"
#include "text.h"

#include <gtest/gtest.h>


namespace tn = talvex_textnorm;
namespace de = talvex_textnorm::lang::de;

namespace {

// The grammar has three classifiers and the tests below use the first. The reference points into
// the grammar's own list, so nothing here owns it.
const tn::lattice::Classifier & classify() {
    return *de::grammar().classifiers().at(0);
}

// Candidates come back without their tag text being relied on; materialize() writes that in a
// second step and needs the same text and position. The call also updates the crossing state that
// CrossingFlagsMarkEndsPastTheNextSpace reads.
std::vector<tn::lattice::Candidate> candidates_at(std::u32string_view chars, size_t pos) {
    std::vector<tn::lattice::Candidate> out;
    classify().candidates(chars, pos, out);
    return out;
}

// The parts of a candidate that can be compared before its text is written. The end is exclusive
// and counted from the start of the text, not from the position asked for: "a5" at 1 ends at 2.
struct Offer {
    size_t  end;
    int64_t weight;
    int32_t id;

    bool operator==(const Offer & o) const { return end == o.end && weight == o.weight && id == o.id; }
};

// Lets gtest print a mismatch as readable triples. It has to stay in the namespace of Offer to be
// found by argument-dependent lookup.
std::ostream & operator<<(std::ostream & os, const Offer & o) {
    return os << "(" << o.end << ", " << o.weight << ", " << o.id << ")";
}

// Decoding comes first, so positions and ends count code points: the two-byte no-break space is
// one position.
std::vector<Offer> offers_at(std::string_view text, size_t pos) {
    std::vector<Offer> out;
    for (const tn::lattice::Candidate & c : candidates_at(tn::text::decode_utf8(text), pos)) {
        out.push_back({c.end, c.weight, c.id});
    }
    return out;
}

}  // namespace

TEST(GermanGrammar, RegisteredUnderDe) {
    // The registry must hand out the very object that de::grammar() returns, hence the comparison
    // of addresses below.
    const tn::pipeline::Grammar * g = tn::lang::grammar("de");
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g, &de::grammar());
    EXPECT_EQ(g->code(), "de");
    EXPECT_EQ(g->shape().kind, 1);
    EXPECT_EQ(g->classifiers().size(), 3u);
    EXPECT_NE(g->punct(), nullptr);
    EXPECT_EQ(g->token_join(), " ");
}

// A cardinal's id is its end times 10000 plus 3000: "5" gives 13000, and "a5" at 1 gives 23000.
// The glued hyphen in "a-5" adds 1000000000 to 33000. Word ids count one past their end, so "5"
// gives 21000 there. Offers are compared in order, with the word last.
TEST(GermanGrammar, CandidateIdentifiersCarryEndBranchAndGluedHyphen) {
    struct Case {
        const char *       text;
        size_t             pos;
        std::vector<Offer> offers;
    };
    const Case cases[] = {
        {"5", 0, {{1, 1100000, 13000}, {1, 100000000, 21000}}},
        {"5.", 0, {{1, 1100000, 13000}, {2, 1100000, 26000}, {2, 100000000, 31000}}},
        {"1/2", 0, {{1, 1100000, 13000}, {3, 1100000, 34000}, {3, 100000000, 41000}}},
        {"3,14", 0, {{1, 1100000, 13000}, {3, 1100000, 37000}, {4, 1100000, 47000}, {4, 100000000, 51000}}},
        {"a5", 1, {{2, 1100000, 23000}}},    // after a letter, but a digit is no letter
        {" -5", 1, {{3, 1100000, 33000}, {3, 100000000, 41000}}},
        {"a-5", 1, {{3, 1100000, 1000033000}}},  // a hyphen glued to a word
        {"ab", 1, {}},                          // inside a word only the word tagger runs
        {" 5", 0, {}},
        {"\xC2\xA0" "5", 0, {}},
        {"x", 0, {{1, 100000000, 21000}}},  // only the word tagger
    };
    for (const Case & c : cases) {
        EXPECT_EQ(offers_at(c.text, c.pos), c.offers) << c.text << " at " << c.pos;
    }
    const std::vector<Offer> seven = offers_at("1234567", 0);
    ASSERT_EQ(seven.size(), 9u);  // seven cardinals, the year 1234 and the word
    // Index 6 is the cardinal over all seven digits: 7 * 10000 + 3000 is 73000. Its weight is 200
    // below that of a one-digit cardinal.
    EXPECT_EQ(seven[6], (Offer{7, 1099800, 73000}));
}

// The fraction reaches across the space and takes the leading 1 as its integer_part, while the
// cardinal and the word stop before the space.
TEST(GermanGrammar, MaterializeWritesTheTaggersText) {
    const std::u32string chars = U"1 1/2";
    std::vector<tn::lattice::Candidate> found = candidates_at(chars, 0);
    ASSERT_EQ(found.size(), 3u);
    for (tn::lattice::Candidate & c : found) {
        classify().materialize(chars, 0, c);
    }
    EXPECT_EQ(found[0].text, "cardinal { integer: \"eins\" }");
    EXPECT_EQ(found[1].text,
              "fraction { integer_part: \"eins\" numerator: \"eins\" denominator: \"zwei\" preserve_order: true }");
    EXPECT_EQ(found[2].text, "name: \"1\"");
}

// The first end is 214749, and 214749 * 10000 + 3000 is 2147493000, above the int32_t maximum of
// 2147483647, so both ids are clamped to it. With equal ids, materialize() must still tell "5"
// from "55" by the rest of the candidate.
TEST(GermanGrammar, SaturatedIdentifierStillMaterializes) {
    const std::u32string chars = std::u32string(214748, U'x') + U"55";
    std::vector<tn::lattice::Candidate> found = candidates_at(chars, 214748);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].id, 2147483647);
    EXPECT_EQ(found[1].id, 2147483647);
    classify().materialize(chars, 214748, found[1]);
    EXPECT_EQ(found[1].text, "cardinal { integer: \"fünf und fünfzig\" }");
}

TEST(GermanGrammar, CrossingFlagsMarkEndsPastTheNextSpace) {
    const std::u32string mixed = U"1 1/2";
    candidates_at(mixed, 0);
    // Reads what the preceding call left behind. Five characters give six flags, one for each end
    // from 0 to 5, and just end 5 lies beyond the space at index 1.
    de::with_crossing([&](de::Crossing & crossing) {
        EXPECT_EQ(crossing.text, mixed);
        EXPECT_EQ(crossing.crossing_ends, (std::vector<bool>{false, false, false, false, false, true}));
    });
    // A new text resets the flags at position 0, even when it starts with a space.
    const std::u32string spaced = U" 5";
    // Not merely a check: this call is what replaces the old text and clears its flags.
    EXPECT_TRUE(candidates_at(spaced, 0).empty());
    de::with_crossing([&](de::Crossing & crossing) {
        EXPECT_EQ(crossing.text, spaced);
        EXPECT_EQ(crossing.crossing_ends, (std::vector<bool>(3, false)));
    });
}

// The boundary lies between text[n - 1] and text[n]. It is refused when letters stand on both
// sides; an ASCII digit, a hyphen or a space on either side opens it.
TEST(GermanGrammar, ItemMayStartBetweenCharacters) {
    struct Case {
        const char32_t * text;
        size_t           n;
        bool             may;
    };
    const Case cases[] = {
        {U"4b", 1, true}, {U"ab", 1, false}, {U"a5", 1, true}, {U"a-", 1, true},
        {U"-a", 1, true}, {U"\u00e4\u00df", 1, false}, {U"a\u0663", 1, false},  // an Arabic-Indic digit is no ASCII digit
        {U"a b", 2, true},
    };
    for (const Case & c : cases) {
        EXPECT_EQ(de::item_may_start(c.text, c.n), c.may) << tn::text::encode_utf8(c.text);
    }
}

TEST(GermanGrammar, SplitsWithFractionsReadAsTheirTokens) {
    const std::string three_quarters = R"(tokens { fraction { numerator: "drei" denominator: "vier" preserve_order: true } })";
    const std::string half = R"(tokens { fraction { numerator: "eins" denominator: "zwei" preserve_order: true } })";
    const std::string mixed_half =
        R"(tokens { fraction { integer_part: "eins" numerator: "eins" denominator: "zwei" preserve_order: true } })";
    const std::string negative =
        R"(tokens { fraction { negative: "true" numerator: "drei" denominator: "vier" preserve_order: true } })";
    // Denominator first and no preserve_order: the split must still find the order that reads
    // "drei viertel".
    const std::string swapped = R"(tokens { fraction { denominator: "vier" numerator: "drei" } })";
    const std::string comma = R"(tokens { name: "," })";
    const std::string five = R"(tokens { cardinal { integer: "fünf" } })";
    struct Case {
        std::string                tags;
        std::optional<std::string> text;
    };
    const Case cases[] = {
        {five + " " + comma, "fünf ,"},
        {half + " " + five, "ein halb fünf"},
        {three_quarters + " " + three_quarters, "drei viertel drei viertel"},
        {half + " " + half, "ein halb ein halb"},
        {three_quarters + " " + half, "drei viertel ein halb"},
        {mixed_half + " " + three_quarters, "eineinhalb drei viertel"},
        {three_quarters + " " + negative, "drei viertel minus drei viertel"},
        {negative + " " + comma + " " + three_quarters + " " + five, "minus drei viertel , drei viertel fünf"},
        {swapped + " " + swapped, "drei viertel drei viertel"},
        {three_quarters + " " + R"(tokens { name: "a b" })" + " " + three_quarters, std::nullopt},
        {five + " " + R"(other { cardinal { integer: "fünf" } })", std::nullopt},
    };
    for (const Case & c : cases) {
        const std::optional<std::vector<tn::tag::FieldList>> tokens = tn::tag::parse(c.tags);
        // Parsing has to succeed even for rows that expect std::nullopt, so that the refusal is
        // known to come from verbalize_split().
        ASSERT_TRUE(tokens) << c.tags;
        EXPECT_EQ(de::grammar().verbalize_split(*tokens), c.text) << c.tags;
    }
    // No tokens is a valid split with an empty reading, unlike a refused one.
    EXPECT_EQ(de::grammar().verbalize_split({}), "");
}

// EXPECT_DEATH runs its statement in a child process, so a crossing state left in use there does
// not reach later tests.
TEST(GermanGrammarDeathTest, BrokenInvariantsEndTheProcess) {
    const std::u32string chars = U"5";
    // End and id match the real cardinal for "5", but its weight is 1100000, not 1234, so
    // materialize() finds no equal candidate.
    tn::lattice::Candidate never_pushed{std::string(), 1, 1234, 13000};
    EXPECT_DEATH(classify().materialize(chars, 0, never_pushed), "talvex_textnorm: materialize: candidate not pushed again");
    std::vector<tn::lattice::Candidate> out;
    // The position must be below the length; 1 is already the end of this text.
    EXPECT_DEATH(classify().candidates(chars, 1, out), "talvex_textnorm: candidates past the end");
    // with_crossing() cannot be nested: its callback must not call it again, directly or through a
    // helper.
    EXPECT_DEATH(de::with_crossing([](de::Crossing &) { de::with_crossing([](de::Crossing &) {}); }),
                 "talvex_textnorm: crossing state used twice");
}
