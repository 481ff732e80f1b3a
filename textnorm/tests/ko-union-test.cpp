// The Korean branch union: start masks, candidate identifiers, the word scan, merging by
// end, and the second pass that writes a chosen candidate's text again.

#include "ko-reports.h"

#include "lang/ko/mod.h"
#include "tag.h"

#include <gtest/gtest.h>

#include <map>

namespace {

namespace ko = talvex_textnorm::lang::ko;
using ko_test::chars;
using talvex_textnorm::lattice::Candidate;

// Each member's value is the number of its bit, so the expected mask is the OR of 1 << member and
// the order of the list does not matter.
uint16_t bits(std::initializer_list<ko::Member> members) {
    uint16_t m = 0;
    for (const ko::Member member : members) {
        m |= static_cast<uint16_t>(1u << member);
    }
    return m;
}

std::vector<uint16_t> masks(const std::u32string & text) {
    std::vector<uint16_t> out;
    for (size_t i = 0; i < text.size(); ++i) {
        out.push_back(ko::mask_at(text, i));
    }
    return out;
}

// The Union is a fresh temporary on each call, yet MaskedBranchesAreNeverRun sees masks survive
// from one call to the next. They are therefore kept outside the object, and a new Union does not
// clear them.
std::vector<Candidate> candidates(const std::u32string & text, size_t start) {
    std::vector<Candidate> out;
    ko::Union().candidates(text, start, out);
    return out;
}

TEST(KoMask, BranchesByPosition) {
    using namespace ko;
    const std::u32string month = chars("12월");
    EXPECT_EQ(masks(month),
              (std::vector<uint16_t>{bits({CARDINAL, DATE}), bits({CARDINAL, DATE}), bits({DATE, WORD})}));
    EXPECT_EQ(masks(chars(" (월) x")),
              (std::vector<uint16_t>{bits({DATE}), bits({DATE, WHITELIST, TELEPHONE, WORD}), bits({DATE, WORD}),
                                     bits({WHITELIST, WORD}), 0, bits({WORD})}));
    const std::u32string fraction = chars("3/4");
    EXPECT_EQ(masks(fraction),
              (std::vector<uint16_t>{bits({CARDINAL, FRACTION, MEASURE, DATE}), bits({WORD}), bits({CARDINAL})}));
    EXPECT_EQ(masks(chars("5만원"))[0], bits({CARDINAL, MONEY}));
    // Index 0 is the 3: the blank before the colon does not stop it from starting a time. Index 6
    // is 반, which may start a time as well as a word.
    EXPECT_EQ(masks(chars("3 :30 반"))[0], bits({CARDINAL, TIME}));
    EXPECT_EQ(masks(chars("3 :30 반"))[6], bits({TIME, WORD}));
    EXPECT_EQ(masks(chars("2.5 kg"))[0], bits({CARDINAL, DECIMAL, MEASURE, DATE, ELECTRONIC}));
    EXPECT_EQ(masks(chars("$5"))[0], bits({MONEY, WORD}));
    // A dash between digits may read as a range or a score; one that opens a number may not.
    EXPECT_NE(masks(chars("3-1"))[1] & bits({PUNCTUATION}), 0);
    EXPECT_EQ(masks(chars("3 -1"))[2] & bits({PUNCTUATION}), 0);
    // The indexes checked below are 0 for the dash, 1 for the 3, 2 for a blank, 7 for the bracket
    // and 8 for 마.
    const std::u32string signs = chars("-3 / 4 (마이너스 3/4)");
    const std::vector<uint16_t> m = masks(signs);
    EXPECT_EQ(m[0], bits({CARDINAL, FRACTION, DECIMAL, WORD, MEASURE, WHITELIST}));
    EXPECT_EQ(m[1], bits({CARDINAL, FRACTION, MEASURE}));
    EXPECT_EQ(m[2], 0);
    EXPECT_EQ(m[7], bits({WORD, WHITELIST, TELEPHONE, DATE}));
    const std::vector<uint16_t> phone = masks(chars("010-1234-5678"));
    EXPECT_EQ(phone[0], bits({CARDINAL, TELEPHONE, DATE}));
    EXPECT_EQ(phone[4], bits({CARDINAL, DATE, ELECTRONIC}));
    const std::vector<uint16_t> domain = masks(chars("a.b.com"));
    // The last dot is at index 3, so electronic is allowed from 0 to 3 and gone from the c of
    // "com" on. The & drops the other branches, which this loop does not check.
    for (size_t i = 0; i < domain.size(); ++i) {
        EXPECT_EQ(domain[i] & bits({WORD, ELECTRONIC}), i <= 3 ? bits({WORD, ELECTRONIC}) : bits({WORD})) << i;
    }
    EXPECT_EQ(masks(chars("카드"))[0], bits({WORD, ELECTRONIC}));
    // The spelled-out minus starts a fraction, decimal or measure like the dash at index 0, but
    // neither a cardinal nor a whitelist entry.
    EXPECT_EQ(m[8], bits({FRACTION, DECIMAL, WORD, MEASURE}));
    const std::u32string korean = chars("삼분의 일");
    EXPECT_EQ(masks(korean)[0], bits({WORD}));
    const std::u32string root = chars("√2/2 1과 1/2");
    EXPECT_EQ(ko::mask_at(root, 0), bits({FRACTION, WORD, MEASURE, WHITELIST}));
    EXPECT_EQ(ko::mask_at(root, 5), bits({CARDINAL, FRACTION, MEASURE}));
    const std::u32string ordinal = chars("12번째 3.5");
    EXPECT_EQ(masks(ordinal)[0], bits({CARDINAL, ORDINAL}));
    EXPECT_EQ(masks(ordinal)[5], bits({CARDINAL, DECIMAL, DATE, ELECTRONIC}));
    EXPECT_EQ(masks(chars(" \t\u00A0")), (std::vector<uint16_t>{0, 0, 0}));
    EXPECT_EQ(masks(chars("〜부Σ")),
              (std::vector<uint16_t>{bits({PUNCTUATION, WORD}), bits({PUNCTUATION, WORD}), bits({WHITELIST, WORD})}));
}

// An identifier is end * 10000 plus an amount for the member: 0 for a cardinal, 4000 for an
// ordinal, 5000 for a decimal, 6000 for a word. The end counts from the beginning of the text, not
// from start. The decimal over 3 to 5 gets 50000 + 5000, and 1000000000 more because its span
// opens with a sign; the ordinal over the same span gets no such addition.
TEST(KoUnion, Identifiers) {
    const std::u32string text = chars("-5 +5 123개 ab");
    EXPECT_EQ(ko::identifier(text, 0, 2, ko::CARDINAL, false), 1000020000);
    EXPECT_EQ(ko::identifier(text, 3, 5, ko::DECIMAL, false), 1000055000);
    EXPECT_EQ(ko::identifier(text, 3, 5, ko::ORDINAL, false), 54000);
    // Start 7 is the 2 inside 123. With the last argument true, a digit just before start adds
    // 1000000000. Start 6 follows a blank, so the same argument adds nothing there.
    EXPECT_EQ(ko::identifier(text, 7, 10, ko::CARDINAL, true), 1000100000);
    EXPECT_EQ(ko::identifier(text, 7, 10, ko::CARDINAL, false), 100000);
    EXPECT_EQ(ko::identifier(text, 6, 10, ko::CARDINAL, true), 100000);
    // Money's amount is negative: 100000 - 133000 = -33000. Identifiers can be below zero and must
    // stay signed.
    EXPECT_EQ(ko::identifier(text, 7, 10, ko::MONEY, false), -33000);
    EXPECT_EQ(ko::identifier(text, 7, 10, ko::MONEY, true), 999967000);
    // 300000 * 10000 + 6000 is 3000006000, more than 32 signed bits hold, so the result stops at
    // the largest int32_t instead of wrapping.
    EXPECT_EQ(ko::identifier(text, 0, 300000, ko::WORD, false), 2147483647);
}

// These starts yield word candidates only, which the weight and identifier checks in the lambda
// confirm. The scan offers an end at each inner cut and at its last character. It stops before a
// blank or a digit, so "ab3" has no candidate ending at 3.
TEST(KoUnion, WordScanCutsBeforeWordStarts) {
    const auto ends = [](const std::string & utf8) {
        const std::u32string text = chars(utf8);
        std::vector<size_t> out;
        for (const Candidate & c : candidates(text, 0)) {
            out.push_back(c.end);
            // Weights count in millionths: 100000000 is a cost of 100, far above the 1.1 or 1.05
            // of the other branches.
            EXPECT_EQ(c.weight, 100000000);
            EXPECT_EQ(c.id, static_cast<int32_t>(c.end * 10000 + 6000));
        }
        return out;
    };
    EXPECT_EQ(ends("서울에서"), (std::vector<size_t>{4}));
    EXPECT_EQ(ends("내일오전"), (std::vector<size_t>{1, 2, 4}));
    EXPECT_EQ(ends("a.b"), (std::vector<size_t>{1, 2, 3}));
    EXPECT_EQ(ends("ab3"), (std::vector<size_t>{1, 2}));
    EXPECT_EQ(ends("서울 시청"), (std::vector<size_t>{2}));
}

// The list is not sorted by end or by weight. The spans "-2" at 1.1 and "-2.5" at 1.05 both stay
// because they end at different positions.
TEST(KoUnion, CandidatesOfOneStart) {
    const std::u32string text = chars("-2.5");
    const std::vector<Candidate> c = candidates(text, 0);
    ASSERT_EQ(c.size(), 3u);
    EXPECT_EQ(c[0].end, 2u);
    EXPECT_EQ(c[0].weight, 1100000);
    EXPECT_EQ(c[1].end, 4u);
    EXPECT_EQ(c[1].weight, 1050000);
    EXPECT_EQ(c[1].id, 1000045000);
    EXPECT_EQ(c[2].end, 1u);  // the whitelist's 마이너스 replaced the word scan's '-'
    EXPECT_EQ(c[2].weight, 1100000);
    EXPECT_EQ(c[2].id, 20000);
    for (const Candidate & candidate : c) {
        // The first pass leaves the text empty; materialize fills it in for a chosen candidate.
        EXPECT_TRUE(candidate.text.empty());
    }
}

TEST(KoUnion, OneCandidatePerEndTheCheapestKept) {
    // At '(' the whitelist (1.1) and the word scan (100) both end after one character.
    const std::u32string text = chars("(x");
    const std::vector<Candidate> c = candidates(text, 0);
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(c[0].end, 1u);
    EXPECT_EQ(c[0].weight, 1100000);
    EXPECT_EQ(c[0].id, 10000 + 10 * 1000);
    EXPECT_EQ(c[1].end, 2u);
}

TEST(KoUnion, MaskedBranchesAreNeverRun) {
    // The masks of a text are looked up by its address and length past position 0, so
    // changing a character in place keeps the old masks: the branch the new character
    // would start is not run.
    std::u32string text = chars("a b");
    (void)candidates(text, 0);
    // Writing through the index keeps the buffer's address and the length, the two things the
    // lookup compares past position 0. Code that edits a text in place has to ask for start 0
    // before any other start.
    text[2] = '5';
    EXPECT_TRUE(candidates(text, 2).empty());
    EXPECT_EQ(candidates(text, 0).size(), 1u);  // position 0 compares the content again
    EXPECT_EQ(candidates(text, 2).size(), 1u);  // now the cardinal branch runs
    text[2] = 'b';
    // The same in reverse: the kept mask belongs to the digit and has no word bit, so the word
    // scan is not run for the b.
    EXPECT_TRUE(candidates(text, 2).empty());
}

TEST(KoUnion, EveryCandidateMaterializesToTheSameText) {
    const std::u32string text = chars(
        "서울에서 3개를 샀다. 12345678원이 아니라 (12) 또는 -2.5, 마이너스2.5와 1/2, 3분의2, 1과 1/2이 "
        "21번째부터 100번째까지, √2/2, 0.5 그리고 a.b.com 내일오전 007 23살 12/34를 2/3가 "
        "2024-05-01(수) 5일월요일 기원전300년대 (월〜금) 오후 3:30:15 3시 반쯤 정오 $3.50 1,000원 HK$ 5 "
        "100km/h -2.5kg 1/2 L 010-1234-5678 +82 (031) 123-4567 https://www.aa.bb/cc u.v@aa.bb 사진.jpg "
        "1234 5678 9012 3456 카드 끝자리 1234 dr. Kim 10〜20 3시부터");
    // Candidates of every start are gathered before the first is materialized, so the second pass
    // cannot lean on what the latest candidates call left behind.
    std::map<size_t, std::vector<Candidate>> all;
    for (size_t start = 0; start < text.size(); ++start) {
        all[start] = candidates(text, start);
    }
    size_t count = 0;
    for (auto & [start, list] : all) {
        for (Candidate & c : list) {
            // The copy is taken while the text is still empty, so both calls begin from the same
            // candidate.
            Candidate again = c;
            ko::Union().materialize(text, start, c);
            ko::Union().materialize(text, start, again);
            EXPECT_FALSE(c.text.empty()) << start << " " << c.end;
            EXPECT_EQ(c.text, again.text);
            EXPECT_TRUE(talvex_textnorm::tag::parse("tokens { " + c.text + " }").has_value()) << c.text;
            ++count;
        }
    }
    // Guards against loops that pass because they ran on nothing: there must be more candidates
    // than characters.
    EXPECT_GT(count, text.size());
}

TEST(KoUnion, MaterializeOfAForeignCandidateEndsTheProcess) {
    const std::u32string text = chars("12 ab");
    // A cardinal over "12" has the identifier 2 * 10000 = 20000, so neither 5 nor 0 fits it.
    // EXPECT_DEATH runs the call in a child process and matches the message against its error
    // output.
    Candidate wrong{"", 2, 5, 0};
    EXPECT_DEATH(ko::Union().materialize(text, 0, wrong), "materialize: the candidate was pushed at this start");
    // Start 2 is the blank, whose mask is 0: no branch runs there, so no candidate can match.
    Candidate blank{"", 3, 0, 0};
    EXPECT_DEATH(ko::Union().materialize(text, 2, blank), "materialize: the candidate was pushed at this start");
}

TEST(KoUnion, WordCandidateTextHoldsTheSpan) {
    const std::u32string text = chars("내일오전");
    // Index 1 is the second end of the scan (1, 2, 4), the cut after 내일.
    Candidate c = candidates(text, 0)[1];
    ko::Union().materialize(text, 0, c);
    EXPECT_EQ(c.text, "name: \"내일\"");
}

TEST(KoGrammar, VerbalizeSplitJoinsPartsWithOneSpace) {
    // This local name hides the namespace alias ko for the rest of the test, hence the full path
    // on the right.
    const talvex_textnorm::pipeline::Grammar & ko = talvex_textnorm::lang::ko::grammar();
    const std::string good = "tokens { cardinal { integer: \"오\" } } tokens { name: \"개\" }";
    const std::string bad = "tokens { cardinal { integer: \"오\" } } tokens { time { suffix: \"오후\" } }";
    const std::string other = "cardinal { integer: \"오\" }";
    const auto good_parts = talvex_textnorm::tag::parse(good);
    const auto bad_parts = talvex_textnorm::tag::parse(bad);
    const auto other_parts = talvex_textnorm::tag::parse(other);
    // With all three parsed, a nullopt below can only come from verbalizing.
    ASSERT_TRUE(good_parts && bad_parts && other_parts);
    EXPECT_EQ(ko.verbalize_split(*good_parts), "오 개");
    // One unreadable part, here a time with nothing but a suffix, fails the whole split; the words
    // of the parts before it are not returned.
    EXPECT_EQ(ko.verbalize_split(*bad_parts), std::nullopt);
    EXPECT_EQ(ko.verbalize_split(*other_parts), std::nullopt);
    // No parts is a success with empty text, distinct from the nullopt of a failure.
    EXPECT_EQ(ko.verbalize_split({}), "");
    EXPECT_EQ(ko.code(), "ko");
    EXPECT_EQ(ko.classifiers().size(), 3u);
    EXPECT_EQ(ko.punct(), nullptr);
}

}  // namespace
