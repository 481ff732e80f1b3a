// The Czech grammar object: the union's candidates at one start (ids, weights, texts left
// for materialize), counted readings written late, prefix readings, the tag writer and the
// verbalizer of its two tag shapes.

#include "lang.h"
#include "lang/cs/mod.h"
#include "tag.h"
#include "text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace tn = talvex_textnorm;
namespace cs = talvex_textnorm::lang::cs;

namespace {

using Candidates = std::vector<tn::lattice::Candidate>;

const tn::pipeline::Grammar & grammar() {
    return *tn::lang::grammar("cs");
}

const tn::lattice::Classifier & union_classifier() {
    return *grammar().classifiers().at(0);
}

Candidates candidates_at(const std::u32string & chars, size_t start) {
    Candidates out;
    union_classifier().candidates(chars, start, out);
    return out;
}

Candidates ending_at(const Candidates & all, size_t end) {
    Candidates out;
    std::copy_if(all.begin(), all.end(), std::back_inserter(out),
                 [end](const tn::lattice::Candidate & c) { return c.end == end; });
    return out;
}

std::string materialized(const std::u32string & chars, size_t start, tn::lattice::Candidate c) {
    union_classifier().materialize(chars, start, c);
    return c.text;
}

// The candidates of a whole text at position 0 (which also empties the counted readings).
Candidates whole(const std::u32string & chars) {
    return ending_at(candidates_at(chars, 0), chars.size());
}

bool has(const Candidates & all, int32_t id, int64_t weight) {
    return std::any_of(all.begin(), all.end(),
                       [&](const tn::lattice::Candidate & c) { return c.id == id && c.weight == weight; });
}

// A text whose candidates include one of this id and weight.
struct Case {
    std::u32string text;
    int32_t        id;
    int64_t        weight;
    const char *   tag;
};

std::optional<std::string> verbalized(const std::string & token) {
    // Parsed values are views into the tag text.
    const std::string tags = "tokens { " + token + " }";
    const std::optional<std::vector<tn::tag::FieldList>> tokens = tn::tag::parse(tags);
    if (!tokens || tokens->size() != 1) {
        return std::nullopt;
    }
    const tn::tag::FieldList & fields = (*tokens)[0].at(0).value.dict;
    return grammar().verbalize(fields);
}

TEST(CsGrammar, RegisteredUnderItsCode) {
    ASSERT_NE(tn::lang::grammar("cs"), nullptr);
    EXPECT_EQ(&grammar(), &cs::grammar());
    EXPECT_EQ(grammar().code(), "cs");
    EXPECT_EQ(grammar().shape().kind, 0);
    EXPECT_EQ(grammar().classifiers().size(), 9u);
    EXPECT_EQ(grammar().punct(), &cs::punct());
}

TEST(CsGrammar, PlainWordsTakeTheFastPath) {
    const std::u32string praha = U"Praha";
    const Candidates out = candidates_at(praha, 0);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].text, "");
    EXPECT_EQ(out[0].end, 5u);
    EXPECT_EQ(out[0].weight, cs::VERBATIM_WEIGHT);
    EXPECT_EQ(out[0].id, cs::VERBATIM_ID);
    EXPECT_EQ(materialized(praha, 0, out[0]), "name: \"Praha\"");

    EXPECT_TRUE(candidates_at(U"ab", 1).empty());
    EXPECT_FALSE(candidates_at(U"(5", 1).empty());
    EXPECT_FALSE(candidates_at(U"a\u00A0" U"5", 2).empty());
    // A word longer than the fast path's buffer still gets its verbatim reading.
    const std::u32string long_word(70, U'ž');
    EXPECT_TRUE(has(whole(long_word), cs::VERBATIM_ID, cs::VERBATIM_WEIGHT));
    // A run longer than any span a start grows is read as it stands, up to its boundary.
    for (const std::u32string & run : {std::u32string(300, U'ž'), std::u32string(300, U'1')}) {
        const Candidates out = candidates_at(run + U".", 0);
        EXPECT_TRUE(has(ending_at(out, 300), cs::VERBATIM_ID, cs::VERBATIM_WEIGHT)) << run.size();
    }
    for (const std::u32string roman : {U"XL", U"CD", U"MIX"}) {
        EXPECT_TRUE(has(whole(roman), cs::ORDINAL_ID, 2080000)) << tn::text::encode_utf8(roman);
    }
}

TEST(CsGrammar, ShortNumbersAndClockTimesAreWrittenLate) {
    const std::u32string number = U"123";
    const Candidates n = whole(number);
    ASSERT_EQ(n.size(), 2u);
    EXPECT_EQ(n[0].id, cs::CARDINAL_ID);
    EXPECT_EQ(n[0].weight, 2100000);
    EXPECT_EQ(n[1].id, cs::VERBATIM_ID);
    EXPECT_EQ(materialized(number, 0, n[0]), "name: \"sto\u00A0dvacet\u00A0tři\"");

    const std::u32string clock = U"10:30";
    const Candidates c = whole(clock);
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(c[0].id, cs::CLOCK_ID);
    EXPECT_EQ(c[0].weight, 2030000);
    EXPECT_EQ(materialized(clock, 0, c[0]), "name: \"deset\u00A0třicet\"");

    EXPECT_TRUE(has(whole(U"0123"), cs::VERBATIM_ID, 2100000));
}

TEST(CsGrammar, CountedMoneyAndMeasures) {
    const Case cases[] = {
        {U"5 Kč", cs::MONEY_ID, 2050000, "name: \"pět\u00A0korun\""},
        {U"1 €", cs::MONEY_ID, 2050000, "name: \"jedno\u00A0euro\""},
        {U"2 $", cs::MONEY_ID, 2050000, "name: \"dva\u00A0dolary\""},
        {U"3 t", cs::MEASURE_ID, 2050000, "name: \"tři\u00A0tuny\""},
        {U"5 t", cs::MEASURE_ID, 2060000, "name: \"pět\u00A0tun\""},
        {U"22 t", cs::MEASURE_ID, 2060000, "name: \"dvacet\u00A0dvě\u00A0tun\""},
    };
    for (const Case & c : cases) {
        const Candidates out = whole(c.text);
        const auto counted = std::find_if(out.begin(), out.end(), [&](const tn::lattice::Candidate & k) {
            return k.id == c.id && k.text.empty();
        });
        ASSERT_NE(counted, out.end()) << tn::text::encode_utf8(c.text);
        EXPECT_EQ(counted->weight, c.weight) << tn::text::encode_utf8(c.text);
        EXPECT_EQ(materialized(c.text, 0, *counted), c.tag);
    }
    // Seven digits are no counted amount: the money readings carry their text.
    const Candidates big = whole(U"1234567 Kč");
    EXPECT_TRUE(std::none_of(big.begin(), big.end(), [](const tn::lattice::Candidate & k) { return k.text.empty() && k.id == cs::MONEY_ID; }));
    EXPECT_TRUE(has(big, cs::MONEY_ID, 2050000));
    // After a measure the span goes no further than the next blank.
    const Candidates after = candidates_at(U"3 t x", 0);
    EXPECT_TRUE(std::none_of(after.begin(), after.end(), [](const tn::lattice::Candidate & k) { return k.end == 5; }));
}

TEST(CsGrammar, PrefixReadingsExtendTheInnerOnes) {
    const std::u32string text = U"~5 km";
    const Candidates out = whole(text);
    const std::string head = "name: \"přibližně\" } tokens { ";
    const auto prefixed = std::find_if(out.begin(), out.end(), [&](const tn::lattice::Candidate & c) {
        return c.text == head + "name: \"pět\u00A0kilometrů\"";
    });
    ASSERT_NE(prefixed, out.end());
    EXPECT_EQ(prefixed->id, cs::MEASURE_ID);
    EXPECT_EQ(prefixed->weight, 2060000 + 1050000);
    for (const tn::lattice::Candidate & c : out) {
        EXPECT_FALSE(c.text.empty());
    }
    const Candidates plus_minus = whole(U"+/- 3");
    EXPECT_TRUE(std::any_of(plus_minus.begin(), plus_minus.end(), [](const tn::lattice::Candidate & c) {
        return c.text == "name: \"plus\u00A0mínus\" } tokens { name: \"tři\"" && c.weight == 2100000 + 1050000;
    }));
}

TEST(CsGrammar, IdsAndWeightsOfTheCategories) {
    const Case cases[] = {
        {U"č. 5", cs::WORDS_ID, 2010000, "name: \"číslo\u00A0pět\""},
        {U"192.168.1.1", cs::ELECTRONIC_ID, 2020000,
         "name: \"sto\u00A0devadesát\u00A0dva\u00A0tečka\u00A0sto\u00A0šedesát\u00A0osm\u00A0tečka\u00A0jedna\u00A0tečka\u00A0jedna\""},
        {U"777 123 456", cs::TELEPHONE_ID, 2025000,
         "name: \"sedm\u00A0sedm\u00A0sedm\u00A0jedna\u00A0dva\u00A0tři\u00A0čtyři\u00A0pět\u00A0šest\""},
        {U"5-10", cs::DATE_ID, 2040000, "name: \"pět\u00A0až\u00A0deset\""},
        {U"2020-05-15", cs::YMD_DATE_ID, 2040000,
         "date { year: \"dva\u00A0tisíce\u00A0dvacet\" month: \"května\" day: \"patnáctého\" }"},
        {U"50 %", cs::PERCENT_ID, 2070000, "name: \"padesát\u00A0procent\""},
        {U"5.", cs::ORDINAL_ID, 2080000, "name: \"pátý\""},
        {U"x^2", cs::TECHNICAL_ID, 2090000, "name: \"x\u00A0na\u00A0druhou\""},
        {U"1990s", cs::CARDINAL_ID, 2100000, "name: \"devadesátá\u00A0léta\""},
        {U"0123", cs::VERBATIM_ID, 2100000, "name: \"nula\u00A0jedna\u00A0dva\u00A0tři\""},
    };
    for (const Case & c : cases) {
        const Candidates out = whole(c.text);
        EXPECT_TRUE(std::any_of(out.begin(), out.end(), [&](const tn::lattice::Candidate & k) {
            return k.id == c.id && k.weight == c.weight && k.text == c.tag;
        })) << tn::text::encode_utf8(c.text);
    }
    // A reading with "jeden milion" is offered once more without "jeden", 0.1 heavier.
    const Candidates million = whole(U"1 000 000");
    EXPECT_TRUE(has(million, cs::CARDINAL_ID, 2100000));
    EXPECT_TRUE(std::any_of(million.begin(), million.end(), [](const tn::lattice::Candidate & k) {
        return k.text == "name: \"milion\"" && k.weight == 2200000;
    }));
}

// The furthest end of the candidates at position 0.
size_t furthest(const std::u32string & text) {
    size_t end = 0;
    for (const tn::lattice::Candidate & c : candidates_at(text, 0)) {
        end = std::max(end, c.end);
    }
    return end;
}

TEST(CsGrammar, SpansCrossBlanksOnlyWhereAReadingMayGoOn) {
    const std::pair<std::u32string, size_t> cases[] = {
        {U"10:30 dop.", 10},    // a part of the day follows the clock time
        {U"10:30 zítra", 5},    // nothing of a clock time follows
        {U"10:30\tdop.", 5},   // only a plain space goes on from a clock time
        {U"ul. 5", 3},          // no word of the crossing lists
        {U"č. 5 a", 4},         // a number sign goes on to its number
        {U"5,5 kg a b", 6},     // a measure ends the span at the next blank
    };
    for (const auto & [text, end] : cases) {
        EXPECT_EQ(furthest(text), end) << tn::text::encode_utf8(text);
    }
}

// The first reading of a span with a decimal or a zero-led run is offered again with the
// number read the other way, under the same end, weight and id.
TEST(CsGrammar, RereadingsOfTheFirstCandidate) {
    const Candidates out = whole(U"3,14 km");
    const auto first = std::find_if(out.begin(), out.end(), [](const tn::lattice::Candidate & c) {
        return c.text == "name: \"tři\u00A0celé\u00A0čtrnáct\u00A0kilometru\"";
    });
    const auto again = std::find_if(out.begin(), out.end(), [](const tn::lattice::Candidate & c) {
        return c.text == "name: \"tři\u00A0celé\u00A0jedna\u00A0čtyři\u00A0kilometru\"";
    });
    ASSERT_NE(first, out.end());
    ASSERT_NE(again, out.end());
    EXPECT_EQ(again->id, first->id);
    EXPECT_EQ(again->weight, first->weight);
    EXPECT_EQ(std::count_if(out.begin(), out.end(), [&](const tn::lattice::Candidate & c) { return c.text == again->text; }), 1);
}

TEST(CsGrammar, OfferRoundsHalfAwayFromZero) {
    Candidates out;
    cs::offer(out, 3, "pět", 2.0000005, cs::CARDINAL_ID);
    cs::offer(out, 3, "jeden milion", 2.1, cs::CARDINAL_ID);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[0].weight, 2000001);
    EXPECT_EQ(out[1].text, "name: \"jeden\u00A0milion\"");
    EXPECT_EQ(out[2].weight, 2200000);
    EXPECT_EQ(cs::name("pět korun"), "name: \"pět\u00A0korun\"");
}

TEST(CsGrammar, VerbalizesNameAndDateTokens) {
    EXPECT_EQ(verbalized("name: \"pět\u00A0korun\""), "pět korun");
    EXPECT_EQ(verbalized("name: \"pět korun\""), std::nullopt);
    EXPECT_EQ(verbalized("date { day: \"patnáctého\" month: \"května\" year: \"dva\u00A0tisíce\u00A0dvacet\" }"),
              "patnáctého května dva tisíce dvacet");
    EXPECT_EQ(verbalized("date { year: \"dva\u00A0tisíce\" month: \"května\" day: \"patnáctého\" }"), std::nullopt);
}

TEST(CsGrammar, BoundaryCharacters) {
    for (char32_t c : std::u32string(U"\t\n\r !\"'(),-.:;<>?[\\]`{}\u00A0")) {
        EXPECT_TRUE(cs::boundary(c)) << static_cast<uint32_t>(c);
    }
    for (char32_t c : std::u32string(U"a5#$%&*+/=@^_|~ž")) {
        EXPECT_FALSE(cs::boundary(c)) << static_cast<uint32_t>(c);
    }
}

// Every candidate of a varied text materializes to a non-empty tag, and the same tag when
// the text is read again.
TEST(CsGrammar, EveryCandidateMaterializesTheSameWayTwice) {
    const std::u32string text = tn::text::decode_utf8(
        "Dne 5. května 2024 v 10:30 stálo 5 Kč, 3 t a 12,50 € (~5 km), tj. 50 % z 1 234 567; "
        "viz www.seznam.cz, info@post.cz, +420 777 123 456, Karel IV, XX. století, 0123, x^2 a 2½.");
    auto tags = [&text]() {
        std::vector<std::string> out;
        std::vector<std::pair<size_t, Candidates>> all;
        for (size_t pos = 0; pos < text.size(); ++pos) {
            all.emplace_back(pos, candidates_at(text, pos));
        }
        for (const auto & [pos, candidates] : all) {
            for (const tn::lattice::Candidate & c : candidates) {
                out.push_back(materialized(text, pos, c));
            }
        }
        return out;
    };
    const std::vector<std::string> first = tags();
    ASSERT_FALSE(first.empty());
    for (const std::string & tag : first) {
        EXPECT_FALSE(tag.empty());
    }
    EXPECT_EQ(tags(), first);
}

}  // namespace
