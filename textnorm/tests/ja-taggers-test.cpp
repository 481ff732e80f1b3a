// The Japanese taggers one by one: every match they report at a position, in their order,
// with the tag text the replay writes for it; the number writer and the number tables.

#include "lang/ja/taggers/cardinal.h"
#include "lang/ja/taggers/date.h"
#include "lang/ja/taggers/sink.h"
#include "lang/ja/taggers/tokenize_and_classify.h"
#include "tag.h"
#include "text.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

namespace ja = talvex_textnorm::lang::ja::taggers;
using ja::tokenize_and_classify::Kind;
using ja::tokenize_and_classify::Union;

// Builds the one tagger set on first use and hands the same const object to every later call. Each
// forward pass and its replay therefore run on the same tables.
const Union & the_union() {
    static const Union u;
    return u;
}

struct Match {
    // Index one past the last matched character, counted in decoded characters from the start of
    // the text and not from the start position: "は-1" tagged at 1 ends at 3.
    size_t      end;
    std::string text;
    bool operator==(const Match & o) const { return end == o.end && text == o.text; }
};

// Lets gtest print a readable match when a comparison fails, and lets the weekday test stream the
// match it did not find.
std::ostream & operator<<(std::ostream & os, const Match & m) {
    return os << "{" << m.end << ", " << m.text << "}";
}

// The matches of one tagger at p: ends from the forward pass, texts from the replay.
std::vector<Match> matches(Kind kind, const std::string & utf8, size_t p = 0) {
    // The whole text is decoded and passed along with p, not cut at p, because a tagger's answer
    // can depend on what stands before p: the minus at 1 is a sign in "は-1" but not in "3-1".
    const std::u32string chars = talvex_textnorm::text::decode_utf8(utf8);
    std::vector<ja::SpanEntry> spans;
    ja::Spans collect(spans);
    the_union().run(kind, chars, p, collect);
    std::vector<Match> out;
    // One replay per recorded span, so n matches cost n + 1 runs of the tagger. The index is what
    // ties a text to its end, which holds only if both passes report the same matches in the same
    // order.
    for (size_t i = 0; i < spans.size(); ++i) {
        std::string text;
        ja::Nth nth(text, static_cast<int64_t>(i));
        the_union().run(kind, chars, p, nth);
        // EXPECT and not ASSERT, since gtest's fatal assertions cannot be used in a function that
        // returns a value. A failed replay is recorded and the loop goes on.
        EXPECT_TRUE(nth.found()) << utf8 << " match " << i;
        // Compared exactly, without a tolerance, so both passes must arrive at the identical
        // weight.
        EXPECT_EQ(nth.weight(), spans[i].weight) << utf8 << " match " << i;
        out.push_back({spans[i].end, text});
    }
    return out;
}

// Returns whatever the number writer appended to an empty string, so "" means that nothing was
// written. The cases expect that for empty input, a non-digit, leading zeros and a 17-digit
// number.
std::string spell(const std::string & digits) {
    std::string out;
    ja::cardinal::spell_into(talvex_textnorm::text::decode_utf8(digits), out);
    return out;
}

TEST(JapaneseCardinal, WritesDigitsAsNumberWords) {
    // The cases pin down when 一 is spoken. 十 and 百 go without it, and so does 千 in the last four
    // digits (11000 is 一万千), but 千 takes it in front of 万 or 億 (10000000 is 一千万). A group of four
    // zeros adds no words: 100010000 is 一億一万.
    const std::pair<const char *, const char *> cases[] = {
        {"0", "零"},          {"00", ""},           {"007", ""},          {"10", "十"},
        {"11", "十一"},       {"20", "二十"},       {"100", "百"},        {"101", "百一"},
        {"110", "百十"},      {"1000", "千"},       {"1500", "千五百"},   {"2000", "二千"},
        {"2024", "二千二十四"}, {"10000", "一万"},  {"11000", "一万千"},  {"1000000", "百万"},
        {"10000000", "一千万"}, {"20000000", "二千万"}, {"100000000", "一億"}, {"100010000", "一億一万"},
        {"123456789012", "一千二百三十四億五千六百七十八万九千十二"},
        {"1234567890123", "一兆二千三百四十五億六千七百八十九万百二十三"},
        {"12345678901234567", ""}, {"", ""},       {"1a", ""},
    };
    for (const auto & [digits, words] : cases) {
        EXPECT_EQ(spell(digits), words) << digits;
    }
}

// Readings come through a callback, the one-digit reading before the two-digit one, and only for
// values the given table holds. With the day table "12" gives 一 and then 十二, "32" stops after 三
// because there is no day 32, and "0" gives nothing.
TEST(JapaneseCardinal, SmallNumbersReadOneDigitThenTwo) {
    const struct {
        const char *                                  text;
        std::vector<std::pair<size_t, std::string>> calls;
    } cases[] = {
        {"7", {{1, "七"}}},
        {"12", {{1, "一"}, {2, "十二"}}},
        {"32", {{1, "三"}}},
        {"0", {}},
    };
    for (const auto & c : cases) {
        std::vector<std::pair<size_t, std::string>> calls;
        const std::u32string chars = talvex_textnorm::text::decode_utf8(c.text);
        ja::cardinal::small_number(chars, 0, ja::date::DAY(), [&](size_t end, std::string_view reading) {
            // The reading is copied into a string, so the later comparison does not depend on how
            // long the viewed characters live.
            calls.emplace_back(end, std::string(reading));
        });
        EXPECT_EQ(calls, c.calls) << c.text;
    }
}

// Each list must equal the tagger's full output, order included, and an empty list means no match
// at all. The order is not by length: for "2024-05-06" the full date ending at 10 comes first,
// then the bare years ending at 1 to 4.
TEST(JapaneseTaggers, ReportTheirMatchesInOrder) {
    const struct {
        Kind                kind;
        const char *        text;
        // Start position in decoded characters. Some texts are tried at two starts: "05番目" gives
        // nothing at 0, but at 1 the 5 alone reads as 五番目.
        size_t              at;
        std::vector<Match>  expected;
    } cases[] = {
        {Kind::DATE, "2024-05-06", 0,
         {{10, "date { year: \"二千二十四年\" month: \"五月\" day: \"六日\" }"},
          {1, "date { year: \"二\" }"},
          {2, "date { year: \"二十\" }"},
          {3, "date { year: \"二百二\" }"},
          {4, "date { year: \"二千二十四\" }"}}},
        {Kind::DATE, "令和5.1.1", 0,
         {{7, "date { era: \"令和\" year: \"五年\" month: \"一月\" day: \"一日\" }"},
          {3, "date { era: \"令和\" year: \"五\" }"}}},
        {Kind::DATE, "R.5", 0, {{3, "date { era: \"令和\" year: \"五年\" }"}}},
        {Kind::DATE, "(月) ", 0, {{3, "date { weekday: \"月曜日\" }"}, {4, "date { weekday: \"月曜日\" }"}}},
        {Kind::DATE, "05月", 0, {{3, "date { month: \"五月\" }"}, {1, "date { year: \"零\" }"}}},
        {Kind::TIME, "3時頃", 0, {{2, "time { hours: \"三時\" }"}, {3, "time { hours: \"三時頃\" }"}}},
        {Kind::TIME, "3:15", 0, {{4, "time { hours: \"三時\" minutes: \"十五分\" }"}}},
        {Kind::TIME, "2:1", 0, {}},
        {Kind::TIME, "1:23.45", 0, {{7, "time { minutes: \"一分二十三秒四五\" }"}}},
        {Kind::TIME, "1:23.45.6", 0, {}},
        {Kind::TIME, "1:75.45", 0, {}},
        {Kind::TIME, "1.05時", 0, {}},
        {Kind::TIME, "3:00", 0, {{4, "time { hours: \"三時\" }"}}},
        {Kind::TIME, "0:30", 0, {{4, "time { hours: \"零時\" minutes: \"三十分\" }"}}},
        {Kind::TIME, "午後", 0, {}},
        {Kind::DECIMAL, "3.14", 0,
         {{3, "decimal { integer_part: \"三\" fractional_part: \"一\" }"},
          {4, "decimal { integer_part: \"三\" fractional_part: \"一四\" }"}}},
        {Kind::DECIMAL, "-2.5", 0, {{4, "decimal { negative: \"マイナス\" integer_part: \"二\" fractional_part: \"五\" }"}}},
        {Kind::DECIMAL, "05.5", 0, {}},
        {Kind::FRACTION, "1/23", 0,
         {{3, "fraction { numerator: \"一\" denominator: \"二\" }"},
          {4, "fraction { numerator: \"一\" denominator: \"二十三\" }"}}},
        {Kind::FRACTION, "2 1/2", 0, {{5, "fraction { integer_part: \"二\" numerator: \"一\" denominator: \"二\" }"}}},
        // A point with no digit after it makes no fraction.
        {Kind::FRACTION, "1./2", 0, {}},
        {Kind::FRACTION, "2/3.", 0, {{3, "fraction { numerator: \"二\" denominator: \"三\" }"}}},
        {Kind::FRACTION, "3分", 0, {}},
        {Kind::CARDINAL, "-012", 0, {{2, "cardinal { negative: \"マイナス\" integer: \"零\" }"}}},
        {Kind::CARDINAL, "3-1", 1, {}},
        {Kind::CARDINAL, "は-1", 1, {{3, "cardinal { negative: \"マイナス\" integer: \"一\" }"}}},
        {Kind::DATE, "06日", 0, {{3, "date { day: \"六日\" }"}, {1, "date { year: \"零\" }"}}},
        {Kind::ORDINAL, "第3回", 0, {{2, "ordinal { integer: \"第三\" }"}}},
        {Kind::ORDINAL, "05番目", 0, {}},
        {Kind::ORDINAL, "05番目", 1, {{4, "ordinal { integer: \"五番目\" }"}}},
        {Kind::ORDINAL, "12345678901234番目", 0, {}},
        {Kind::PUNCTUATION, "<br>", 0, {{1, "name: \"<\""}, {4, "name: \"<br>\""}}},
        {Kind::PUNCTUATION, "<a b>", 0, {{1, "name: \"<\""}}},
        {Kind::PUNCTUATION, "<>", 0, {{1, "name: \"<\""}, {2, "name: \"<>\""}}},
        {Kind::PUNCTUATION, "から", 0, {{2, "name: \"から\""}}},
        {Kind::PUNCTUATION, "か", 0, {}},
        {Kind::PUNCTUATION, "+", 0, {}},
        {Kind::WHITELIST, "Ph.D.", 0, {{5, "name: \"p\u00A0h\u00A0d\""}}},
        {Kind::WHITELIST, "Σ", 0, {{1, "name: \"シグマ\""}}},
        {Kind::WORD, "  x", 0, {{2, "name: \"\u00A0\""}}},  // a run of white space, one blank
    };
    for (const auto & c : cases) {
        EXPECT_EQ(matches(c.kind, c.text, c.at), c.expected) << c.text << " at " << c.at;
    }
}

// Looks only for the listed matches, wherever they stand, so further matches do not fail it. The
// ends 5, 7, 9 and 12 show that every shorter date stays available beside the one with the
// weekday.
TEST(JapaneseTaggers, DateOfTheWeekAfterAFullDate) {
    const std::vector<Match> found = matches(Kind::DATE, "2024年5月6日(月)");
    for (const Match & m : std::vector<Match>{
             {5, "date { year: \"二千二十四年\" }"},
             {7, "date { year: \"二千二十四年\" month: \"五月\" }"},
             {9, "date { year: \"二千二十四年\" month: \"五月\" day: \"六日\" }"},
             {12, "date { year: \"二千二十四年\" month: \"五月\" day: \"六日\" weekday: \"月曜日\" }"}}) {
        EXPECT_NE(std::find(found.begin(), found.end(), m), found.end()) << m;
    }
}

// Checks counts only. Both inputs are longer than their limit, 300 marks against 32 and 15 digits
// against 12, so the limit and not the text decides the result.
TEST(JapaneseTaggers, LongRunsStayBounded) {
    // A run of marks gives at most 32 matches per start; a negative number at most 12.
    EXPECT_EQ(matches(Kind::PUNCTUATION, std::string(300, '!')).size(), 32u);
    // The sign is spelled out here as a word of four characters, which the tagger accepts just as
    // it does "-".
    EXPECT_EQ(matches(Kind::CARDINAL, "マイナス" + std::string(15, '7')).size(), 12u);
}

}  // namespace
