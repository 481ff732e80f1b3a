// The Polish branch frame through the grammar object: start tests, the shared cost table,
// the readings of each number and word branch at one start position, punctuation, and
// the verbalizer.

#include "lang/pl/context.h"
#include "lang/pl/frame.h"
#include "lang/pl/mod.h"
#include "pl-proposals.h"
#include "tag.h"
#include "text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace talvex_textnorm;
using pl_proposals::name;
using pl_proposals::NBSP;
namespace pl = lang::pl;

struct Proposal {
    // Index of the branch in the grammar's classifier list. The tests name branches by this
    // number, so a change in the order of the list shifts them all.
    size_t      kind;
    // Counted in code points, not bytes: "źdźbło" ends at 6.
    size_t      end;
    int64_t     weight;
    int32_t     id;
    std::string text;  // materialized
};

// Every branch at `pos` in list order, as the core calls them, with the candidates
// materialized.
std::vector<Proposal> proposals(const std::u32string & chars, size_t pos) {
    const pipeline::Grammar & grammar = pl::grammar();
    std::vector<Proposal> out;
    // All branches must run, in this order, even when a test looks at one kind: they share a cost
    // table for the start position, and the word fallback proposes only what earlier branches have
    // not reached more cheaply.
    for (size_t k = 0; k < grammar.classifiers().size(); ++k) {
        std::vector<lattice::Candidate> found;
        grammar.classifiers()[k]->candidates(chars, pos, found);
        for (lattice::Candidate & c : found) {
            // Candidates carry their final text only after this call, which must go to the branch
            // that proposed them, with the same text and position.
            grammar.classifiers()[k]->materialize(chars, pos, c);
            out.push_back({k, c.end, c.weight, c.id, c.text});
        }
    }
    return out;
}

// Keeps the order of proposal, so the tests can use back() for the last candidate of a branch;
// at(0) throws, and so fails the test, when there is none.
std::vector<Proposal> of_kind(const std::vector<Proposal> & all, size_t kind) {
    std::vector<Proposal> out;
    for (const Proposal & p : all) {
        if (p.kind == kind) {
            out.push_back(p);
        }
    }
    return out;
}

TEST(PolishFrame, SimpleCardinal) {
    // There are three answers, not two: foreign characters make a text no number at all, while an
    // empty text, a lone sign, or a minus before leading zeros or 13 digits is merely not simple.
    // Without the sign, "007" and the same 13 digits are simple.
    const std::pair<const char *, pl::SimpleCardinal> cases[] = {
        {"", pl::NOT_SIMPLE},           {"-", pl::NOT_SIMPLE},         {"0", pl::SIMPLE},
        {"007", pl::SIMPLE},            {"-007", pl::NOT_SIMPLE},      {"-7", pl::SIMPLE},
        {"~ 12", pl::SIMPLE},           {"\xC2\xB1 0", pl::SIMPLE},    {"1234567890123", pl::SIMPLE},
        {"-1234567890123", pl::NOT_SIMPLE}, {"12a", pl::NOT_A_NUMBER}, {"1 000", pl::NOT_A_NUMBER},
    };
    for (const auto & [text, answer] : cases) {
        EXPECT_EQ(pl::simple_cardinal(text), answer) << text;
    }
}

TEST(PolishFrame, NoBranchStartsInsideAWord) {
    // Positions 1 to 3 cover each kind of inner boundary: digit to digit, digit to letter and
    // letter to letter.
    const std::u32string chars = U"12ab";
    for (size_t pos = 1; pos < chars.size(); ++pos) {
        EXPECT_TRUE(proposals(chars, pos).empty()) << pos;
    }
    // From the start only the serial code reads digits glued to letters.
    const std::vector<Proposal> start = proposals(chars, 0);
    ASSERT_EQ(start.size(), 1u);
    EXPECT_EQ(start[0].kind, 12u);
    EXPECT_EQ(start[0].text, name("dwanaście ab"));
}

TEST(PolishFrame, AbbreviationsAndWordFallback) {
    const std::vector<Proposal> dr = proposals(U"dr. Nowak", 0);
    const std::vector<Proposal> abbreviations = of_kind(dr, 0);
    ASSERT_EQ(abbreviations.size(), 2u);
    // The period is optional for this abbreviation, so index 0 ends at 2, before it, and index 1
    // at 3, after it, with equal weight.
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(abbreviations[i].end, 2 + i);
        EXPECT_EQ(abbreviations[i].weight, 1010000);
        EXPECT_EQ(abbreviations[i].id, 0);
        EXPECT_EQ(abbreviations[i].text, name("doktor"));
    }
    // The word fallback never repeats an end an earlier branch reached more cheaply.
    EXPECT_TRUE(of_kind(dr, 13).empty());

    // An abbreviation must end at a word boundary: "drzewo" begins with "dr" but is not read as
    // "doktor".
    EXPECT_TRUE(of_kind(proposals(U"drzewo", 0), 0).empty());
    const std::vector<Proposal> word = of_kind(proposals(U"źdźbło", 0), 13);
    ASSERT_EQ(word.size(), 1u);
    EXPECT_EQ(word[0].end, 6u);
    // The fallback weighs about a hundred times as much as a normal branch, so it wins only where
    // nothing else covers the word.
    EXPECT_EQ(word[0].weight, 100000000);
    EXPECT_EQ(word[0].text, name("źdźbło"));

    const std::vector<Proposal> minn = of_kind(proposals(U"m.in. x", 0), 0);
    ASSERT_EQ(minn.size(), 1u);
    EXPECT_EQ(minn[0].end, 5u);
    EXPECT_EQ(minn[0].text, name("między innymi"));
    // "np" lacks its period, and the other two differ in case, which is matched exactly.
    for (const char32_t * text : {U"np", U"DR.", U"Np"}) {
        EXPECT_TRUE(of_kind(proposals(text, 0), 0).empty());
    }
    // The ampersand is read only when it stands apart; between letters no branch may start at it.
    EXPECT_EQ(of_kind(proposals(U"A & B", 2), 0).at(0).text, name("i"));
    EXPECT_TRUE(proposals(U"A&B", 1).empty());

    // Words of ASCII letters are serial codes; the fallback covers the others.
    const std::u32string hyphened = U"ź-źdźbło";
    std::vector<size_t> ends;
    for (const Proposal & p : of_kind(proposals(hyphened, 0), 13)) {
        ends.push_back(p.end);
    }
    // The ends are the first word and the whole compound, with none at the hyphen. No branch
    // starts at the hyphen itself, but the second word can start on its own at position 2.
    EXPECT_EQ(ends, (std::vector<size_t>{1, 8}));
    EXPECT_TRUE(proposals(hyphened, 1).empty());
    EXPECT_EQ(of_kind(proposals(hyphened, 2), 13).size(), 1u);
}

TEST(PolishFrame, EachStartPositionHasItsOwnGeneration) {
    // "5" reaches end 1 from position 0; from position 1 nothing earlier reached it.
    const std::u32string chars = U"5 ż";
    EXPECT_TRUE(of_kind(proposals(chars, 0), 13).empty());
    const std::vector<Proposal> space = proposals(chars, 2);
    ASSERT_EQ(of_kind(space, 13).size(), 1u);
    // A fresh text of the same length starts afresh as well.
    const std::u32string other = U"ą ż";
    // If the costs left by "5" at end 1 were still valid, they would suppress the fallback for
    // "ą", which no earlier branch reads.
    EXPECT_EQ(of_kind(proposals(other, 0), 13).size(), 1u);
}

TEST(PolishFrame, NumberBranches) {
    const std::vector<Proposal> five = of_kind(proposals(U"5", 0), 9);
    ASSERT_EQ(five.size(), 1u);
    EXPECT_EQ(five[0].weight, 1100000);
    EXPECT_EQ(five[0].text, name("pięć"));
    EXPECT_EQ(of_kind(proposals(U"-5", 0), 9).at(0).text, name("minus pięć"));

    // A space joins groups of exactly three digits, so the ends are 1, 5 and 9 and none falls
    // inside a group. They ascend, which makes back() the full number.
    std::vector<size_t> ends;
    for (const Proposal & p : of_kind(proposals(U"1 000 000", 0), 9)) {
        ends.push_back(p.end);
    }
    EXPECT_EQ(ends, (std::vector<size_t>{1, 5, 9}));
    EXPECT_EQ(of_kind(proposals(U"1 000 000", 0), 9).back().text, name("milion"));

    const std::vector<Proposal> ratio = of_kind(proposals(U"10:1", 0), 9);
    ASSERT_EQ(ratio.back().end, 4u);
    // A ratio costs 50000 more than a plain cardinal.
    EXPECT_EQ(ratio.back().weight, 1150000);
    EXPECT_EQ(ratio.back().text, name("dziesięć do jednego"));
    // Kinds 6 to 9 must not cover all nine characters; other branches may, and shorter candidates
    // of these kinds are allowed.
    for (const Proposal & p : proposals(U"1990-2000", 0)) {
        EXPECT_TRUE(p.kind < 6 || p.kind > 9 || p.end != 9u) << p.kind;
    }
    for (const Proposal & p : of_kind(proposals(U"5 kotów", 0), 9)) {
        EXPECT_EQ(p.end, 1u);
    }
    const std::vector<Proposal> power = of_kind(proposals(U"x^2", 0), 9);
    ASSERT_EQ(power.size(), 2u);
    EXPECT_EQ(power[1].text, name("x do potęgi drugiej"));

    // Two fractions in a row are not joined: the only candidate ends at 3, before the space.
    const std::vector<Proposal> fractions = of_kind(proposals(U"1/2 3/4", 0), 6);
    ASSERT_EQ(fractions.size(), 1u);
    EXPECT_EQ(fractions[0].end, 3u);
    EXPECT_EQ(fractions[0].weight, 1090000);
    EXPECT_TRUE(of_kind(proposals(U"12", 0), 6).empty());
    // The letter glued to the denominator blocks the end after "1/2"; the loop also passes when
    // there is no candidate.
    for (const Proposal & p : of_kind(proposals(U"1/2a", 0), 6)) {
        EXPECT_NE(p.end, 3u);
    }

    EXPECT_EQ(of_kind(proposals(U"2.5", 0), 7).at(0).weight, 1300000);
    EXPECT_TRUE(of_kind(proposals(U"25", 0), 7).empty());
    // The decimal branch covers only "3,5" and leaves the unit out.
    const std::vector<Proposal> million = of_kind(proposals(U"3,5 mln", 0), 7);
    ASSERT_EQ(million.size(), 1u);
    EXPECT_EQ(million[0].end, 3u);

    // An ordinal needs a mark, either a period or an ending such as "-szy"; a bare digit before a
    // noun is not enough.
    EXPECT_EQ(of_kind(proposals(U"3.", 0), 8).at(0).text, name("trzeci"));
    EXPECT_EQ(of_kind(proposals(U"5-szy", 0), 8).at(0).text, name("piąty"));
    EXPECT_TRUE(of_kind(proposals(U"3 kota", 0), 8).empty());
}

TEST(PolishFrame, RomanNumeralsAfterRulers) {
    // The ruler words come from the grammar's own table, so the test follows its spelling, but it
    // relies on index 2 being masculine and index 3 feminine, as "Trzeci" and "Druga" show.
    const std::array<pl::context::RomanGroup, 6> & groups = pl::context::roman_groups();
    const std::u32string king = text::decode_utf8(groups[2].words.at(0));
    const std::u32string queen = text::decode_utf8(groups[3].words.at(0));
    auto reading = [](const std::u32string & chars) {
        const std::vector<Proposal> found = of_kind(proposals(chars, 0), 1);
        // An empty string stands for no candidate; otherwise the last one is taken.
        return found.empty() ? std::string() : found.back().text;
    };
    EXPECT_EQ(reading(king + U" III"), name(groups[2].words[0] + " Trzeci"));
    // Numerals are limited by group: XVII is refused after the masculine word, and IV already
    // after the feminine one.
    EXPECT_EQ(reading(king + U" XVII"), "");
    EXPECT_EQ(reading(queen + U" II"), name(groups[3].words[0] + " Druga"));
    EXPECT_EQ(reading(queen + U" IV"), "");
    // A malformed numeral gives no reading, nor does a longer word that merely begins with the
    // heading word.
    EXPECT_EQ(reading(U"Rozdział IIII"), "");
    EXPECT_EQ(reading(U"Rozdziały"), "");
}

TEST(PolishFrame, Punctuation) {
    // Punctuation is held apart from the classifier list, so the helper above never calls it.
    const lattice::Classifier & punct = *pl::grammar().punct();
    const std::u32string chars = U"?!a";
    std::vector<lattice::Candidate> found;
    punct.candidates(chars, 0, found);
    // Each prefix of the run of marks is a candidate, here "?" and "?!"; the letter ends the run.
    ASSERT_EQ(found.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(found[i].weight, 1100000);
        punct.materialize(chars, 0, found[i]);
    }
    EXPECT_EQ(found[0].text, name("?"));
    EXPECT_EQ(found[1].text, name("?!"));
    for (const char32_t * one : {U"[", U"\\", U"„", U"…"}) {
        found.clear();
        punct.candidates(one, 0, found);
        EXPECT_EQ(found.size(), 1u);
    }
    found.clear();
    punct.candidates(U"$", 0, found);
    EXPECT_TRUE(found.empty());
    // A long run of marks is covered by runs of at most 32.
    found.clear();
    punct.candidates(std::u32string(40, U'-'), 0, found);
    EXPECT_EQ(found.size(), 32u);
}

// An empty result means either that the tag text did not parse or that the verbalizer refused it;
// the caller cannot tell which. Tag values are views, so the tag text must live until the words
// are built.
std::optional<std::string> verbalize(const std::string & tag_text) {
    const std::optional<std::vector<tag::FieldList>> tokens = tag::parse(tag_text);
    if (!tokens) {
        return std::nullopt;
    }
    return pl::grammar().verbalize_split(*tokens);
}

TEST(PolishFrame, Verbalizer) {
    // Inside a value a non-breaking space stands for the space between words and comes out as a
    // plain one. A plain space in the value is refused.
    EXPECT_EQ(verbalize("tokens { name: \"dwa" + NBSP + "tysiące\" }"), "dwa tysiące");
    EXPECT_EQ(verbalize("tokens { name: \"dwa tysiące\" }"), std::nullopt);
    EXPECT_EQ(verbalize("tokens { name: \"?!\" } tokens { name: \"tak\" }"), "?! tak");
    // Output order is day, month, year, whatever the order in the tag. The next check shows that a
    // date without a year is refused.
    EXPECT_EQ(verbalize("tokens { date { year: \"dwa" + NBSP + "tysiące\" month: \"maja\" day: \"pierwszego\" } }"),
              "pierwszego maja dwa tysiące");
    EXPECT_EQ(verbalize("tokens { date { month: \"maja\" day: \"pierwszego\" } }"), std::nullopt);
    EXPECT_EQ(verbalize("tokens { cardinal { integer: \"5\" } }"), std::nullopt);

    const std::string words = "dwa" + NBSP + "tysiące";  // a tag value is a view: the text outlives it
    // Field lists built by hand skip the parser, so the checks below reach shapes that test the
    // verbalizer alone.
    const tag::FieldList plain = {{"name", tag::Value::string(words)}};
    EXPECT_EQ(pl::grammar().verbalize(plain), "dwa tysiące");
    // Each split entry must hold exactly one field, and its key must be "tokens"; another key or a
    // second token gives no result.
    const tag::FieldList not_tokens = {{"other", tag::Value::of_dict(plain)}};
    EXPECT_EQ(pl::grammar().verbalize_split({not_tokens}), std::nullopt);
    const tag::FieldList two = {{"tokens", tag::Value::of_dict(plain)}, {"tokens", tag::Value::of_dict(plain)}};
    EXPECT_EQ(pl::grammar().verbalize_split({two}), std::nullopt);
    // No tokens at all is a success with an empty text, unlike the refusals above.
    EXPECT_EQ(pl::grammar().verbalize_split({}), "");
}

}  // namespace
