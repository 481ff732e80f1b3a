// The Bengali grammar's modules: number readings with their weights, the union's span
// boundaries, the two passes of collecting and rebuilding tag texts, and the row reader.

#include "lang/bn/date.h"
#include "lang/bn/lazy.h"
#include "lang/bn/mod.h"
#include "lang/bn/numbers.h"
#include "lang/bn/numeric.h"
#include "lang/bn/telephone.h"
#include "lang/bn/time.h"
#include "lang/bn/verbalize.h"
#include "text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace bn = talvex_textnorm::lang::bn;
using talvex_textnorm::lattice::Candidate;

// The union counts positions in code points, not bytes, so the tests decode first and their
// indices count characters.
std::u32string u32(const std::string & text) {
    return talvex_textnorm::text::decode_utf8(text);
}

TEST(BnNumbers, ReadingsCarryTheirWeights) {
    // Named so that it lives until the test ends; an unnamed temporary would be destroyed at the
    // end of this line, before the first call to graph.
    const bn::lazy::Restore build(true);
    struct Case {
        const char * digits;
        const char * words;
        int64_t      weight;
    };
    // A leading zero turns the reading into single digits at weight 500000, for two digits as for
    // fourteen. Both ways of grouping are accepted: "10,00,000" and "1,234,567".
    const Case cases[] = {
        {"0", "শূন্য", 0},
        {"10", "দশ", -100000},
        {"05", "শূন্য পাঁচ", 500000},
        {"100", "একশো", -200000},
        {"101", "একশো এক", -100000},
        {"110", "একশো দশ", 0},
        {"1000", "এক হাজার", -300000},
        {"2024", "দুই হাজার চব্বিশ", -100000},
        {"১২৩৪৫", "বারো হাজার তিনশো পঁয়তাল্লিশ", -100000},
        {"1,00,000", "এক লাখ", -500000},
        {"10,00,000", "দশ লাখ", -600000},
        {"1,234,567", "বারো লাখ চৌত্রিশ হাজার পাঁচশো সাতষট্টি", -200000},
        {"01234567890123", "শূন্য এক দুই তিন চার পাঁচ ছয় সাত আট নয় শূন্য এক দুই তিন", 500000},
    };
    for (const Case & c : cases) {
        const std::vector<bn::numbers::Reading> readings = bn::numbers::graph(c.digits);
        // Stops the test on a wrong count, so that the lines below do not index an empty list.
        ASSERT_EQ(readings.size(), 1u) << c.digits;
        EXPECT_EQ(readings[0].text, c.words) << c.digits;
        EXPECT_EQ(readings[0].weight, c.weight) << c.digits;
    }
}

TEST(BnNumbers, ShapesWithoutAReading) {
    const bn::lazy::Restore build(true);
    // Refused here are digits of two scripts in one number, fourteen or more digits without a
    // leading zero, and commas that leave a group empty, too short or too long.
    for (const char * text : {"1২3", "1২", "12345678901234", "123456789012345", "12,3456", "1,2345", ",123",
                              "1,,234", "1,23,45", ""}) {
        EXPECT_TRUE(bn::numbers::graph(text).empty()) << text;
    }
    // Two digits are read as a number but four one by one. The comma in "1,2" is dropped, which
    // leaves 12.
    EXPECT_EQ(bn::numbers::code_num("12"), "বারো");
    EXPECT_EQ(bn::numbers::code_num("1234"), "এক দুই তিন চার");
    EXPECT_EQ(bn::numbers::code_num("1,2"), "বারো");
    std::string out = "x";
    const std::u32string digits = U"101";
    // A refusal must leave the caller's text untouched; the preset "x" would show a partial
    // append.
    EXPECT_FALSE(bn::numbers::append_selected_inner(digits.data(), digits.size(), 0, out));
    EXPECT_EQ(out, "x");
}

TEST(BnUnion, ProposesOnlyAfterABoundary) {
    const bn::Union union_;
    std::vector<Candidate> out;
    // By index: the word at 0 and 1, a blank at 2, digits at 3 and 4, the comma at 5, letters at 6
    // and 7. Positions 1 and 5 follow a letter and a digit and give nothing; 3 and 6 follow a
    // blank and a comma and do.
    const std::u32string chars = u32("কক ১২,ab");
    union_.candidates(chars, 1, out);
    EXPECT_TRUE(out.empty());
    union_.candidates(chars, 3, out);
    EXPECT_FALSE(out.empty());
    out.clear();
    union_.candidates(chars, 5, out);
    EXPECT_TRUE(out.empty());
    union_.candidates(chars, 6, out);
    EXPECT_FALSE(out.empty());
    for (const Candidate & c : out) {
        // Proposing leaves the tag text empty; materialize writes it later for a given candidate.
        EXPECT_TRUE(c.text.empty());
    }
    const std::u32string word = u32("কখগ ঘ");
    out.clear();
    union_.candidates(word, 0, out);
    ASSERT_EQ(out.size(), 1u);
    // The end is exclusive: the word fills indices 0 to 2. Its weight is far above the roughly one
    // million of the number classes further down.
    EXPECT_EQ(out[0].end, 3u);
    EXPECT_EQ(out[0].weight, 99999700);
    EXPECT_EQ(out[0].id, 13);
}

TEST(BnUnion, EveryCandidateRebuildsTheSameTagText) {
    const std::u32string chars =
        u32("ঢাকা, ১২ই মার্চ, ২০২৪: ২.৫ কোটি, ৳৫০০-৬০০, $5.05, 5 kg, 10-20 km, 5x10, ১০:৩০ pm, 1½, 3/4, 1st, "
            "১৯৯০-এর দশক, +880 1712-345678, অধ্যায় XIV, A12, x^2, ডা., #12, info@example.com, H₂O, ০৭, "
            "গীতা ২:৪৭, 2h 15m, 1.2M, 1080p");
    const bn::Union union_;
    size_t count = 0;
    for (size_t start = 0; start < chars.size(); ++start) {
        std::vector<Candidate> first;
        union_.candidates(chars, start, first);
        for (Candidate & c : first) {
            // The copy must be taken before the first call, because a candidate whose text is
            // already filled is left as it is, and the comparison would then prove nothing.
            Candidate again = c;
            union_.materialize(chars, start, c);
            union_.materialize(chars, start, again);
            EXPECT_FALSE(c.text.empty()) << start << " " << c.end << " " << c.id;
            EXPECT_EQ(c.text, again.text);
            ++count;
        }
    }
    // Without this check the test would pass even if no position proposed anything.
    EXPECT_GT(count, 0u);
}

TEST(BnUnion, MaterializeWritesTheFastShapes) {
    const bn::Union union_;
    const std::u32string zero_seven = U"\u09E6\u09ED";
    // The fields are text, end, weight and class id; id 1 yields a cardinal tag here and id 5 a
    // time tag below.
    Candidate c{{}, 2, 1600000, 1};
    union_.materialize(zero_seven, 0, c);
    EXPECT_EQ(c.text, "cardinal { integer: \"শূন্য সাত\" }");
    // The same span and id as above, but with a text already set, which must survive the call.
    Candidate filled{"name: \"x\"", 2, 1600000, 1};
    union_.materialize(zero_seven, 0, filled);
    EXPECT_EQ(filled.text, "name: \"x\"");
    const std::u32string time = u32("১০:৩০");
    Candidate clock{{}, time.size(), 1400000, 5};
    union_.materialize(time, 0, clock);
    // The tag holds bare number words; endings such as "টা" appear only in the final sentence.
    EXPECT_EQ(clock.text, "time { hours: \"দশ\" minutes: \"ত্রিশ\" }");
}

TEST(BnTaggers, PushTheCandidatesOfTheirExamples) {
    struct Case {
        void (*classify)(std::string_view, size_t, std::vector<Candidate> &);
        const char * text;
        size_t       count;
        int64_t      weight;
        int32_t      id;
    };
    const Case cases[] = {
        {bn::numeric::classify, "১২,৩৪৫", 1, 1000000, 1},
        {bn::numeric::classify, "~ ৫০", 1, 1000000, 1},
        {bn::numeric::classify, "৫-১০", 1, 1000000, 1},
        {bn::numeric::classify, "½", 1, 750000, 3},
        {bn::numeric::classify, "১০০০০০০০০০০০০", 1, -100000, 1},
        {bn::date::classify, "১২ মার্চ", 1, 1110000, 4},
        {bn::date::classify, "1990s", 1, 1000000, 4},
        {bn::time::classify, "১০:৩০", 1, 1400000, 5},
        {bn::time::classify, "10:15:30", 1, 1100000, 5},
        {bn::time::classify, "10:30 pm", 1, 1390000, 5},
        {bn::telephone::classify_hinted, "+880 1712-345678", 3, 1100000, 8},
    };
    for (const Case & c : cases) {
        std::vector<Candidate> out;
        // The 9 matches no row's own length, so the check of the end below shows that the tagger
        // passes the given value on instead of measuring the text.
        c.classify(c.text, 9, out);
        ASSERT_EQ(out.size(), c.count) << c.text;
        // Only the first candidate is compared, although the telephone row yields three.
        EXPECT_EQ(out[0].weight, c.weight) << c.text;
        EXPECT_EQ(out[0].id, c.id) << c.text;
        EXPECT_EQ(out[0].end, 9u) << c.text;
    }
}

TEST(BnTables, RowReaderSkipsLinesWithoutATabAndKeepsTheLaterKey) {
    // The key ends at the first tab, so the value of "b" keeps its second tab. Of the two rows for
    // "a", the later one wins.
    const bn::date::Map rows = bn::date::rows("a\t1\r\nno tab\nb\t2\tmore\na\t3\n");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows.at("a"), "3");
    EXPECT_EQ(rows.at("b"), "2\tmore");
}

TEST(BnVerbalize, NameValuesAreCopiedThroughCopyString) {
    EXPECT_EQ(bn::verbalize::copy_string("নাম"), "নাম");
}

}  // namespace
