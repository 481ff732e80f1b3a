// Chinese fractions, measures and the whitelist: the candidates of their branches, the
// tag texts written for them, and the tables behind them.

#include "lang/zh/taggers/fraction.h"
#include "lang/zh/taggers/measure.h"
#include "lang/zh/taggers/whitelist.h"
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
using talvex_textnorm::text::decode_utf8;

// The candidates of branch `k` at 0, sorted by end, materialized.
std::vector<Candidate> of_branch(const char * text, int k) {
    const std::u32string chars = decode_utf8(text);
    std::vector<Candidate> out;
    the_union().candidates(chars, 0, out);
    std::vector<Candidate> kept;
    for (Candidate & c : out) {
        // The branch number sits in the thousands of the id: the remainder drops the millions and
        // the division drops the last three digits, so 1002000 gives 2 and 1000 gives 1.
        if (c.id % 1000000 / 1000 == k) {
            the_union().materialize(chars, 0, c);
            kept.push_back(c);
        }
    }
    // Tests index the result by position, so the order is fixed by end: the front is the shortest
    // candidate and back() the longest.
    std::sort(kept.begin(), kept.end(), [](const Candidate & a, const Candidate & b) { return a.end < b.end; });
    return kept;
}

std::string tag_at(const char * text, int k, size_t end) {
    for (const Candidate & c : of_branch(text, k)) {
        if (c.end == end) {
            return c.text;
        }
    }
    return "<none>";
}

// These numbers have to match the thousands of the ids the union gives, such as 1000 for a
// fraction; otherwise of_branch would keep the candidates of another branch.
constexpr int FRACTION = 1;
constexpr int MEASURE = 3;
constexpr int WHITELIST = 5;

TEST(ChineseFraction, ProposesFractionsAndPercentages) {
    const std::vector<Candidate> quarter = of_branch("3/4", FRACTION);
    ASSERT_EQ(quarter.size(), 1u);
    EXPECT_EQ(quarter[0].weight, -2000000);
    EXPECT_EQ(quarter[0].id, 1000);
    EXPECT_EQ(quarter[0].text, "fraction {  numerator: \"三\" denominator: \"四\" }");
    // The denominator takes the whole digit run: no "3/4" in "3/45".
    EXPECT_EQ(of_branch("3/45", FRACTION).size(), 1u);

    const struct {
        const char * text;
        size_t end;
        // Field order follows the text: a slash puts the numerator first, 分之 the denominator. A
        // whole percentage is a numerator over 百, but with a decimal point the number goes into
        // integer_part, so «3.5%» has 三点五 there and no numerator.
        const char * tag;
    } cases[] = {
        {"2又3/4", 5, "fraction {  integer_part: \"二\" numerator: \"三\" denominator: \"四\" }"},
        {"2又3分之1", 6, "fraction {  integer_part: \"二\" denominator: \"三\" numerator: \"一\" }"},
        {"百分之5", 4, "fraction {  denominator: \"百\" numerator: \"五\" }"},
        {"百万分之5", 5, "fraction {  denominator: \"百万\" numerator: \"五\" }"},
        {"分之5", 3, "fraction {  numerator: \"五\" }"},
        {"5%", 2, "fraction {  numerator: \"五\" denominator: \"百\" }"},
        {"100%", 4, "fraction {  numerator: \"一百\" denominator: \"百\" }"},
        {"3.5%", 4, "fraction {  integer_part: \"三点五\" denominator: \"百\" }"},
        {"1.23.4%", 7, "fraction {  integer_part: \"一点二三点四\" denominator: \"百\" }"},
        // One field per sign, separated so that the text parses.
        {"--3/4", 5, "fraction { negative: \"负\" negative: \"负\" numerator: \"三\" denominator: \"四\" }"},
    };
    for (const auto & c : cases) {
        EXPECT_EQ(tag_at(c.text, FRACTION, c.end), c.tag) << c.text;
    }
    EXPECT_EQ(of_branch("百万分之5", FRACTION).size(), 1u);
}

TEST(ChineseFraction, ProposesNothingWithoutANumber) {
    EXPECT_TRUE(of_branch("05/7", FRACTION).empty());
    EXPECT_TRUE(of_branch("1234567890123/4", FRACTION).empty());
    // A lone "%" has no number to read; it stays a mark.
    EXPECT_TRUE(of_branch("%", FRACTION).empty());
    // The number after 分之 takes at most twelve of these thirteen digits. Three characters come
    // before them, so the longest candidate ends at 3 + 12 = 15, one short of the 16 in the text.
    // Thirteen digits before a slash, as above, give no candidate at all.
    EXPECT_EQ(of_branch("3分之1234567890123", FRACTION).back().end, 15u);
}

TEST(ChineseFraction, WritesPercentDecimalsThroughTheirParents) {
    const std::u32string chars = U"12.5%";
    // The states are built by hand, so write_piece is tested without the search that normally
    // comes before it. In «12.5%» offset 2 is the point and offset 4 the percent sign. State 0
    // writes nothing, and state 1 writes the number up to the sign, 十二点五.
    const std::vector<taggers::fraction::State> states = {{0, 0, 0, -1}, {0, 2, 4, 0}};
    std::string first, second;
    taggers::fraction::write_piece(chars, states, 0, first);
    taggers::fraction::write_piece(chars, states, 1, second);
    EXPECT_EQ(first, "");
    EXPECT_EQ(second, "十二点五");
}

TEST(ChineseMeasure, ProposesNumbersWithUnits) {
    // Spacing is part of the check: a cardinal is followed by two spaces before units, a decimal
    // by one. A minus sign stays «-» here, where fractions write 负. «2kg300g» gives both the first
    // measure alone, ending at 3, and the whole chain, ending at 7.
    const struct {
        const char * text;
        size_t end;
        const char * tag;
    } cases[] = {
        {"3.5km", 5, "measure { decimal { integer_part: \"三\" fractional_part: \"五\" } units: \"千米\" }"},
        {"3kg", 3, "measure { cardinal { integer: \"三\" }  units: \"千克\" }"},
        {"-3kg", 4, "measure { cardinal { negative: \"-\" integer: \"三\" }  units: \"千克\" }"},
        {"3.5万km", 6,
         "measure { decimal { integer_part: \"三\" fractional_part: \"五\" quantity: \"万\" } units: \"千米\" }"},
        {"2kg300g", 3, "measure { cardinal { integer: \"二\" }  units: \"千克\" }"},
        // A chain is written one measure token per node, so that the text parses.
        {"2kg300g", 7,
         "measure { cardinal { integer: \"二\" }  units: \"千克\" } } tokens { measure { cardinal { integer: \"三百\" "
         "}  units: \"克\" }"},
    };
    for (const auto & c : cases) {
        EXPECT_EQ(tag_at(c.text, MEASURE, c.end), c.tag) << c.text;
    }
    EXPECT_EQ(of_branch("3kg", MEASURE)[0].weight, 1050000);
    EXPECT_TRUE(of_branch("35", MEASURE).empty());
    EXPECT_TRUE(of_branch("3个", MEASURE).empty());
}

TEST(ChineseMeasure, UnitTables) {
    namespace measure = taggers::measure;
    // The row counts pin the tables, so adding or dropping a unit means changing these numbers
    // too.
    EXPECT_EQ(measure::units_en().rows.size(), 137u);
    EXPECT_EQ(measure::all_units().rows.size(), 168u);
    const std::u32string firsts = decode_utf8("AGHJKLMNTVWabcdefghklmnoprstvy°µºΩμω′″℃℉㎡人次转");
    // Vectors compare in order, so a new first character also has to stand at its right place in
    // the string. The micro sign and the Greek mu look alike but are separate entries.
    EXPECT_EQ(measure::unit_first(), std::vector<char32_t>(firsts.begin(), firsts.end()));
    auto unit = [](const char * key) {
        const auto rows = measure::all_units().exact(key);
        return rows.empty() ? std::string("<none>") : (*rows.begin()).value;
    };
    for (const char * celsius : {"°C", "ºC", "℃"}) {
        EXPECT_EQ(unit(celsius), "摄氏度");
    }
    EXPECT_EQ(unit("kW"), "千瓦");
    EXPECT_EQ(unit("kw"), "千瓦");
    EXPECT_EQ(unit("m2"), "平方米");
    EXPECT_EQ(unit("m²"), "平方米");
    EXPECT_EQ(unit("㎡"), "平方米");
    // The lookup matches the whole key, so «m» gives 米 and not the value of a longer key that
    // begins with it, such as «m2».
    EXPECT_EQ(unit("m"), "米");
    EXPECT_EQ(unit("Hz"), "赫兹");
    EXPECT_EQ(unit("mL"), "毫升");
}

TEST(ChineseWhitelist, TableAndSpans) {
    namespace whitelist = taggers::whitelist;
    EXPECT_EQ(whitelist::whitelist_rows().size(), 201u);
    EXPECT_EQ(whitelist::table().rows.size(), 123u);
    // The spaces around «to» are no-break spaces, U+00A0; ordinary ones would fail the comparison.
    EXPECT_EQ(tag_at("O2O", WHITELIST, 3), "name: \"O\u00A0to\u00A0O\"");
    // A key beyond ASCII.
    EXPECT_EQ(tag_at("±5", WHITELIST, 1), "name: \"正负\"");
    // «mv» is a key and a prefix of «mvp».
    const std::vector<Candidate> both = of_branch("mvp", WHITELIST);
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(both[0].text, "name: \"MV\"");
    EXPECT_EQ(both[1].text, "name: \"MVP\"");
    EXPECT_EQ(both[1].weight, 1100000);
    EXPECT_TRUE(of_branch("xyz", WHITELIST).empty());
}

}  // namespace
