// The Chinese union: which branches propose what at a position, the ids and weights of
// the kept candidates, and the agreement of the candidate and materialize passes.

#include "lang/zh/mod.h"
#include "lang/zh/taggers/cardinal.h"
#include "zh-candidates.h"
#include "text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

namespace taggers = zh_test::taggers;
using zh_test::Candidate;
using zh_test::the_union;
using zh_test::propose;
using zh_test::ending_at;
using talvex_textnorm::text::decode_utf8;

std::string materialized(const std::u32string & chars, size_t pos, Candidate candidate) {
    the_union().materialize(chars, pos, candidate);
    return candidate.text;
}

std::vector<size_t> ends(const std::vector<Candidate> & candidates) {
    std::vector<size_t> e;
    for (const Candidate & c : candidates) {
        e.push_back(c.end);
    }
    std::sort(e.begin(), e.end());
    return e;
}

TEST(ChineseUnion, IsTheGrammarsOnlyClassifier) {
    const auto & g = talvex_textnorm::lang::zh::grammar();
    EXPECT_EQ(g.code(), "zh");
    EXPECT_EQ(g.shape().kind, 10);
    EXPECT_EQ(g.classifiers().size(), 1u);
    EXPECT_EQ(g.punct(), nullptr);
    EXPECT_EQ(g.token_join(), "");
    EXPECT_EQ(&talvex_textnorm::lang::zh::grammar(), &g);
}

TEST(ChineseUnion, AnIdeographThatTriggersNothingIsOneWord) {
    const std::u32string chars = U"一";
    const std::vector<Candidate> out = propose(chars);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].text, "");
    EXPECT_EQ(out[0].end, 1u);
    EXPECT_EQ(out[0].weight, 100000000);
    EXPECT_EQ(out[0].id, 10000);
    EXPECT_EQ(materialized(chars, 0, out[0]), "name: \"一\"");
}

TEST(ChineseUnion, DigitRunsGiveCardinals) {
    const std::u32string year = U"2024";
    const std::vector<Candidate> out = propose(year);
    EXPECT_EQ(ends(out), (std::vector<size_t>{1, 2, 3, 4}));
    for (const Candidate & c : out) {
        EXPECT_EQ(c.id, 6000) << c.end;  // the cardinal beats the word on the first digit
        EXPECT_EQ(c.weight, 1100000);
    }
    EXPECT_EQ(materialized(year, 0, *ending_at(out, 4)), "cardinal { integer: \"两千零二十四\" }");

    // A run longer than a number, or starting with 0, is one cardinal read digit by digit.
    const std::u32string long_run = U"12345678901234567";
    const std::vector<Candidate> whole = propose(long_run);
    EXPECT_EQ(ends(whole), (std::vector<size_t>{1, 17}));
    EXPECT_EQ(materialized(long_run, 0, *ending_at(whole, 17)),
              "cardinal { integer: \"一二三四五六七八九零一二三四五六七\" }");
    EXPECT_EQ(ends(propose(U"0123")), (std::vector<size_t>{1, 4}));
}

TEST(ChineseUnion, ASignBumpsTheIdOfSignedCategoriesOnly) {
    const std::u32string chars = U"-5";
    const std::vector<Candidate> out = propose(chars);
    const Candidate * cardinal = ending_at(out, 2);
    const Candidate * mark = ending_at(out, 1);
    ASSERT_NE(cardinal, nullptr);
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(cardinal->id, 1006000);
    EXPECT_EQ(mark->id, 9000);
    EXPECT_EQ(mark->weight, 1000000);
    EXPECT_EQ(materialized(chars, 0, *cardinal), "cardinal { negative: \"-\" integer: \"五\" }");

    const std::u32string fu = U"负5";
    EXPECT_EQ(materialized(fu, 0, *ending_at(propose(fu), 2)), "cardinal { negative: \"-\" integer: \"五\" }");
}

TEST(ChineseUnion, ProposesOrdinalsAndRanges) {
    struct Case {
        std::u32string text;
        std::vector<size_t> ends;  // of ordinal candidates (id 8000)
    };
    const Case cases[] = {
        {U"第3", {2}},        {U"第05", {2}}, {U"第1234567890123", {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
        {U"从第3到第5", {6}}, {U"从第3", {}}, {U"第3——5", {2, 5}},
    };
    for (const Case & c : cases) {
        std::vector<Candidate> ordinals;
        for (const Candidate & cand : propose(c.text)) {
            if (cand.id == 8000) {
                ordinals.push_back(cand);
            }
        }
        EXPECT_EQ(ends(ordinals), c.ends) << talvex_textnorm::text::encode_utf8(c.text);
    }
    const std::u32string range = U"从第3到第5";
    EXPECT_EQ(materialized(range, 0, *ending_at(propose(range), 6)),
              "name: \"从\" } tokens { ordinal { integer: \"第三\" } } tokens { name: \"到\" } tokens { ordinal "
              "{ integer: \"第五\" }");
}

TEST(ChineseUnion, ProposesMarkRunsAndMarkup) {
    EXPECT_EQ(ends(propose(U"！？")), (std::vector<size_t>{1, 2}));
    const std::u32string markup = U"<br>";
    const std::vector<Candidate> out = propose(markup);
    EXPECT_EQ(ends(out), (std::vector<size_t>{1, 4}));
    EXPECT_EQ(materialized(markup, 0, *ending_at(out, 4)), "name: \"<br>\"");
    EXPECT_EQ(ends(propose(U"<>")), (std::vector<size_t>{1, 2}));  // the run of two marks only
    EXPECT_EQ(ends(propose(U"< b>")), (std::vector<size_t>{1}));
    // A long run of marks gives at most 32 candidates at one place, and markup that the
    // run covers is no candidate of its own.
    EXPECT_EQ(ends(propose(std::u32string(40, U'！'))).size(), 32u);
    EXPECT_EQ(ends(propose(U"<!>")), (std::vector<size_t>{1, 2, 3}));
    // A double quote is a mark but never a word.
    const std::vector<Candidate> quote = propose(U"\"");
    ASSERT_EQ(quote.size(), 1u);
    EXPECT_EQ(quote[0].id, 9000);
    // Letters are words only.
    const std::vector<Candidate> letter = propose(U"a");
    ASSERT_EQ(letter.size(), 1u);
    EXPECT_EQ(letter[0].id, 10000);
}

TEST(ChineseUnion, EveryCandidateMaterializesTheSameNonEmptyTextTwice) {
    const std::u32string chars = decode_utf8(
        "从第3到第5名，-12个苹果!? 负7与第05、<b>加</b>0123456789012345 “引号” 第3——5 ～ 我有105元。"
        "从2020年到2021年，2024-12-31、公元前500年和500BC；3:30 pm、差3点5分、5分差3秒、2小时15分钟。"
        "$5.5万、5元3角2分、100美元、5.5万美元、-3.14、--1.5；3/45、2又3分之1、百万分之5、3.5%、1.23.4%、"
        "2kg300g、3.5万km、-3kg、NBA和mvp。");
    struct Written {
        size_t pos;
        Candidate candidate;
        std::string text;
    };
    std::vector<Written> written;
    for (size_t pos = 0; pos < chars.size(); ++pos) {
        for (const Candidate & c : propose(chars, pos)) {
            const std::string first = materialized(chars, pos, c);
            EXPECT_FALSE(first.empty()) << pos << " " << c.end << " " << c.id;
            EXPECT_EQ(materialized(chars, pos, c), first) << pos << " " << c.end << " " << c.id;
            written.push_back({pos, c, first});
        }
    }
    // With the recalls of this text gone, every branch must report its kept span again.
    propose(U"x", 0);
    for (const Written & w : written) {
        EXPECT_EQ(materialized(chars, w.pos, w.candidate), w.text) << w.pos << " " << w.candidate.end;
    }
}

TEST(ChineseTaggerHelpers, DigitNamesAndFirstCharacters) {
    std::string names;
    taggers::digit_names(U"2024", names);
    EXPECT_EQ(names, "二零二四");

    std::vector<talvex_textnorm::text::Row> rows = {
        {"美元", "", 0}, {"元", "", 0}, {"日元", "", 0}, {"美金", "", 0}, {"", "x", 0}};
    EXPECT_EQ(taggers::first_chars(rows), (std::vector<char32_t>{U'元', U'日', U'美'}));

    // The writer refuses what it cannot write and leaves the text as it was.
    for (const std::u32string & digits :
         {std::u32string(), std::u32string(U"05"), std::u32string(U"012"), std::u32string(U"12345678901234567")}) {
        std::string out = "x";
        EXPECT_FALSE(taggers::cardinal::just_cardinal(digits, out));
        EXPECT_EQ(out, "x");
    }
}

}  // namespace
