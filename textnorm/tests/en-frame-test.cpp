// The English tagger frame: the end test, the output collector, the stash and re-runs,
// the plural, the union of taggers and the word fallback.

#include "en-candidates.h"
#include "lang.h"
#include "lang/en/graph_utils.h"
#include "lang/en/lazy.h"
#include "lang/en/mod.h"
#include "lang/en/taggers/word.h"

#include <gtest/gtest.h>

namespace en = talvex_textnorm::lang::en;
namespace lazy = en::lazy;
namespace lattice = talvex_textnorm::lattice;
using en_test::propose;
using en_test::Proposal;

namespace {

// Offers fixed ends at every start, with text only outside the lazy mode.
class Probe : public lattice::Classifier {
public:
    // The test sets these before use. They are positions in the text, offered in this order and
    // with duplicates kept.
    std::vector<size_t> ends;
    // The text and the start are ignored, and nothing is filtered by the target end, so picking
    // the right candidate is left to the caller.
    void candidates(std::u32string_view, size_t, std::vector<lattice::Candidate> & out) const override {
        for (size_t e : ends) {
            // The numbers 7 and 0 are those of the candidates that the test hands to rerun, so a
            // difference can only lie in the end.
            out.push_back({lazy::LAZY ? "" : "x", e, 7, 0});
        }
    }
    // This does nothing, so any text that appears in a candidate must have come from a second call
    // of candidates.
    void materialize(std::u32string_view, size_t, lattice::Candidate &) const override {}
};

std::vector<size_t> ends_of(const std::vector<lattice::Candidate> & out) {
    std::vector<size_t> ends;
    for (const lattice::Candidate & c : out) {
        ends.push_back(c.end);
    }
    return ends;
}

}  // namespace

// The first blank, a no-break one, is at index 6, and from there on each character is a boundary.
// Letters, "/", "%" and "$" are not, so a reading cannot stop in front of them. The loop runs one
// past the last character because the end of the text counts too.
TEST(EnglishFrame, EndTest) {
    const std::u32string text = U"ab/%$x\u00A0\"-.,:;!?()[]{}<>'`\\\t\n\r \u2014\u201C";
    for (size_t p = 0; p <= text.size(); ++p) {
        const bool expected = p == text.size() || p >= 6;  // the first six are letters and symbols
        EXPECT_EQ(lazy::keep_end(text, p), expected) << p;
    }
    // A target end replaces the boundary test: position 6 is still a boundary but is refused,
    // because only the target 7 may pass.
    const lazy::Restore guard(false, 7, 0);
    EXPECT_FALSE(lazy::keep_end(text, 6));
    EXPECT_TRUE(lazy::keep_end(text, 7));
}

// For each end the output with the lowest weight is kept, and on a tie the one added first. The
// arguments are the end, the weight, the text and the record.
TEST(EnglishFrame, OutsKeepOneOutputPerEnd) {
    en::graph_utils::Outs<int> outs;
    outs.add_r(5, 10, "first", 1);
    outs.add_r(5, 10, "tie", 2);
    EXPECT_EQ(outs.entries.size(), 1u);
    EXPECT_EQ(outs.entries[0].text, "first");
    // The branch is stamped on an output when it is added, so it must be set before add_r. The
    // replacing output below carries 3 along with its own record 4.
    outs.branch = 3;
    outs.add_r(5, 3, "lower", 4);
    outs.add_r(6, 20, "other", 5);
    // The collector gives up its entries here and must not be read afterwards. The replaced end 5
    // still comes before end 6.
    const auto entries = std::move(outs).into_outputs();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].text, "lower");
    EXPECT_EQ(entries[0].record, 4);
    EXPECT_EQ(entries[0].branch, 3);
    EXPECT_EQ(entries[1].end, 6u);
}

// Only the head of a phrase changes: "degree Celsius" becomes "degrees Celsius". A "y" turns into
// "ies" in "city", but not after a vowel as in "day", nor when it stands alone. "kelvin" and "MA"
// stay as they are, an empty word gives "s", and the "per" form comes out with two blanks.
TEST(EnglishFrame, Plural) {
    const std::pair<const char *, const char *> cases[] = {
        {"foot", "feet"},   {"deer", "deer"},   {"city", "cities"},  {"day", "days"},
        {"box", "boxes"},   {"match", "matches"}, {"bus", "buses"},  {"meter", "meters"},
        {"y", "ys"},        {"", "s"},          {"dish", "dishes"}, {"megabyte per second", "megabytes  per second"},
        {"degree Celsius", "degrees Celsius"},  {"kelvin", "kelvin"}, {"MA", "MA"},
    };
    for (const auto & [word, plural] : cases) {
        EXPECT_EQ(en::graph_utils::plural(word), plural) << word;
    }
}

// The stash is shared state, so the test empties it before and after its own entries. The
// arguments of record are the kind, the start, the end, the weight, the branch and the payload.
TEST(EnglishFrame, StashKeyedByKindSpanAndWeight) {
    lazy::clear_stash();
    {
        const lazy::Restore guard(true, lazy::NO_TARGET, 0);
        lazy::record(lazy::ORDINAL, 0, 3, 1100000, 2, en::taggers::ordinal::OrdR{1});
        // This has the same key as the entry before it and is dropped: the first one stays, with
        // branch 2 and run_end 1.
        lazy::record(lazy::ORDINAL, 0, 3, 1100000, 4, en::taggers::ordinal::OrdR{2});
    }
    lazy::record(lazy::ORDINAL, 0, 4, 1100000, 0, en::taggers::ordinal::OrdR{3});  // not lazy: ignored
    const auto first = lazy::stashed(lazy::ORDINAL, 0, 3, 1100000);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->branch, 2);
    EXPECT_EQ(std::get<en::taggers::ordinal::OrdR>(first->payload).run_end, 1u);
    // These lookups change the kind and the weight in turn, and either change alone is enough to
    // miss. The last one asks for the entry recorded outside the lazy mode.
    EXPECT_FALSE(lazy::stashed(lazy::DECIMAL, 0, 3, 1100000));
    EXPECT_FALSE(lazy::stashed(lazy::ORDINAL, 0, 3, 1100001));
    EXPECT_FALSE(lazy::stashed(lazy::ORDINAL, 0, 4, 1100000));
    lazy::clear_stash();
}

// Rerun calls the tagger again with the lazy mode off to fill in the text of a candidate already
// chosen. The second argument is the branch to take.
TEST(EnglishFrame, RerunTakesTheFirstMatchAndRestoresTheFlags) {
    Probe probe;
    probe.ends = {2, 5, 5};
    lattice::Candidate chosen{"", 5, 7, 0};
    lazy::rerun(probe, 3, U"abcdef", 0, chosen);
    EXPECT_EQ(chosen.text, "x");
    // The flags are read after the call and must be back at their defaults, otherwise the next
    // tagger would run with this target and branch.
    const bool   lazy_after = lazy::LAZY;
    const size_t target_after = lazy::TARGET;
    const int    branch_after = lazy::BRANCH;
    EXPECT_FALSE(lazy_after);
    EXPECT_EQ(target_after, lazy::NO_TARGET);
    EXPECT_EQ(branch_after, 0);
    // End 4 is not among those that the probe offers, so no candidate matches and the text stays
    // empty.
    lattice::Candidate missing{"", 4, 7, 0};
    lazy::rerun(probe, 0, U"abcdef", 0, missing);
    EXPECT_EQ(missing.text, "");
}

// The four characters give five marks, one for each position and one for the end of the text. The
// digit is at index 1, so positions 0 and 1 are marked and the blank and all after it are not.
TEST(EnglishUnion, DigitAheadMarks) {
    const en::Union u;
    std::vector<lattice::Candidate> out;
    u.candidates(U"a1 b", 0, out);
    EXPECT_EQ(en::DIGIT_AHEAD, (std::vector<bool>{true, true, false, false, false}));
}

TEST(EnglishUnion, AsksOnlyAtWordStartsAndKeepsEndsAtBoundaries) {
    const en::Union u;
    const std::u32string text = U"abc1 x,5 a$5 \u201Cq 5kg";
    struct Case {
        size_t              start;
        std::vector<size_t> ends;  // of every candidate kept
    };
    const Case cases[] = {
        {0, {4}},      // the word abc1: no digit reading, the word fallback
        {5, {6}},      // x before the comma; x,5 ends before a blank but holds a boundary
        {7, {8}},      // 5 after a comma: cardinal, word
        {11, {}},      // 5 after a dollar sign: no word start
        {14, {15}},    // q after a curly quote
        {16, {19}},    // 5kg: the cardinal's 5 ends before a letter
    };
    for (const Case & c : cases) {
        std::vector<lattice::Candidate> out;
        // The call at position 0 comes first because it prepares the state for this text, such as
        // the digit marks. Its candidates are cleared so that only those of the tested start
        // remain.
        u.candidates(text, 0, out);  // a new text begins at position 0
        out.clear();
        u.candidates(text, c.start, out);
        std::vector<size_t> ends = ends_of(out);
        // Several taggers may propose the same end, as the cardinal and the word do for the 5 at
        // index 7. Sorting first is needed because unique removes only neighbouring duplicates.
        std::sort(ends.begin(), ends.end());
        ends.erase(std::unique(ends.begin(), ends.end()), ends.end());
        EXPECT_EQ(ends, c.ends) << c.start;
    }
}

// The id tells which member made a candidate, and materialize must leave it unchanged while it
// fills in the text, which is empty until then. Both candidates here cover "12", once as a
// cardinal and once as a plain word.
TEST(EnglishUnion, IdentifiersCarryTheMemberNumber) {
    const en::Union u;
    const std::u32string text = U"12 a";
    std::vector<lattice::Candidate> out;
    u.candidates(text, 0, out);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].id, 5000);  // cardinal
    EXPECT_EQ(out[1].id, 14000);  // word
    EXPECT_EQ(out[0].text, "");
    u.materialize(text, 0, out[0]);
    EXPECT_EQ(out[0].id, 5000);
    EXPECT_EQ(out[0].text, "cardinal { integer: \"twelve\" }");
    u.materialize(text, 0, out[1]);
    EXPECT_EQ(out[1].text, "name: \"12\"");
}

// The registry must hand out the same object as en::grammar(), not an equal one, so the addresses
// are compared.
TEST(EnglishUnion, GrammarIsRegistered) {
    const auto * grammar = talvex_textnorm::lang::grammar("en");
    ASSERT_NE(grammar, nullptr);
    EXPECT_EQ(grammar, &en::grammar());
    EXPECT_EQ(grammar->code(), "en");
    EXPECT_EQ(grammar->shape().kind, 0);
    ASSERT_EQ(grammar->classifiers().size(), 2u);
    ASSERT_NE(grammar->punct(), nullptr);
}

// A plain word weighs 99999900, which is 100 less than the 100000000 of a token with digits or
// symbols. "word," may end before or after its comma, while "5." ends only before the dot. A
// bracketed phrase can be taken as one token across its blank, so "[citation needed]" ends at 9 or
// at 17, but "[word 12]" does not get the longer reading.
TEST(WordTagger, EndsAndWeights) {
    const en::taggers::word::Word tagger;
    struct Case {
        std::u32string        text;
        std::vector<Proposal> proposals;
    };
    const Case cases[] = {
        {U"word", {{4, 99999900, ""}}},
        {U"word next", {{4, 99999900, ""}}},
        {U"word, next", {{4, 99999900, ""}, {5, 99999900, ""}}},
        {U"abc1 x", {{4, 100000000, ""}}},
        {U"$5", {{2, 100000000, ""}}},
        {U"5.", {{1, 100000000, ""}}},
        {U"[citation needed]", {{9, 99999900, ""}, {17, 100000000, ""}}},
        {U"[A1]", {{4, 100000000, ""}}},
        {U"[12]", {}},
        {U"[word 12]", {{5, 99999900, ""}}},
        {U"[\u02C8h\u025Bl\u0259\u028A w\u025D\u02D0ld]", {{7, 99999900, ""}, {14, 100000000, ""}}},
    };
    for (const Case & c : cases) {
        EXPECT_EQ(propose(tagger, c.text), c.proposals) << std::string(c.text.begin(), c.text.end());
    }
    std::vector<lattice::Candidate> out;
    const std::u32string transcription = U"[t\u0361s a\u02D0]";
    tagger.candidates(transcription, 0, out);
    // The last candidate is read below, which an empty list would not allow.
    ASSERT_FALSE(out.empty());
    // The last candidate covers the whole bracket. Its inner blank is written as a no-break one,
    // so the name remains one word.
    tagger.materialize(transcription, 0, out.back());
    EXPECT_EQ(out.back().text, "name: \"[t\u0361s\u00A0a\u02D0]\"");
}

// A candidate is added only where a boundary follows: at end 2, before the dot, and at the end of
// the text. End 4 fails because "#" is not a boundary, and neither are the symbols after it. The
// step of -100 is added to the base 100000000, which gives 99999900.
TEST(WordTagger, StepNeedsABoundary) {
    const std::u32string text = U"ab.c#$%&*+/=@^_|~";
    for (size_t end = 1; end <= text.size(); ++end) {
        std::vector<lattice::Candidate> out;
        en::taggers::word::step(text, end, -100, out);
        const bool expected = end == 2 || end == text.size();
        EXPECT_EQ(out.size(), expected ? 1u : 0u) << end;
        if (!out.empty()) {
            EXPECT_EQ(out[0].weight, 99999900);
        }
    }
}
