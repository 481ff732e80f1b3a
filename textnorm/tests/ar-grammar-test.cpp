// The Arabic grammar frame: digit folding, the token verbalizers and the split shortcuts,
// the symbol-prefix wrapper, and the candidates every classifier proposes and what they
// materialize to.

#include "ar-candidates.h"
#include "lang/ar/cardinal.h"
#include "lang/ar/char_util.h"
#include "lang/ar/decimal.h"
#include "lang/ar/ordinal.h"
#include "tag.h"
#include "text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace {

namespace ar = talvex_textnorm::lang::ar;
namespace text = talvex_textnorm::text;
namespace tag = talvex_textnorm::tag;
using ar_test::arabic;
using ar_test::Candidate;
using ar_test::Classifier;
using ar_test::materialized;
using ar_test::spans;

// The words of one tag text through the grammar's split verbalizer.
std::string spoken(const std::string & tags) {
    const std::optional<std::vector<tag::FieldList>> tokens = tag::parse(tags);
    if (!tokens) {
        return "<malformed>";
    }
    const std::optional<std::string> words = arabic().verbalize_split(*tokens);
    return words ? *words : "<none>";
}

// An Arabic mark is folded only with a digit on both sides: in ٣٬٥٠٠ it becomes a comma and in ٣٫٥
// a dot. A mark that opens the text or stands before a space is kept, though an Arabic digit
// beside it still folds.
TEST(ArGrammar, FoldsArabicDigitsAndTheirMarksBetweenDigits) {
    const std::pair<std::u32string, std::u32string> cases[] = {
        {U"٣٬٥٠٠", U"3,500"},
        {U"٣٫٥", U"3.5"},
        {U"۱۲", U"12"},
        {U"\u066C٣", U"\u066C3"},
        {U"3\u066C ", U"3\u066C "},
    };
    for (const auto & [in, folded] : cases) {
        const std::optional<std::u32string> out = arabic().pre_classify(in);
        ASSERT_TRUE(out.has_value());
        EXPECT_EQ(*out, folded);
    }
    // No value is not the same as unchanged text: the last row above comes back equal but present,
    // whereas text with plain digits gives no value, even beside the percent sign ٪.
    EXPECT_FALSE(arabic().pre_classify(U"كتاب 12").has_value());
    EXPECT_FALSE(arabic().pre_classify(U"15٪").has_value());
}

// The words of a name must be joined by no-break spaces, which are spoken as plain ones; a plain
// space is refused. The verbalizer sets its own order: money puts the amount first although its
// field comes second, and time adds الساعة in front.
TEST(ArGrammar, VerbalizesNamesAndKnownClassesOnly) {
    const std::pair<std::string, std::string> cases[] = {
        {"tokens { name: \"كتاب\" }", "كتاب"},
        {"tokens { name: \"حقوق\u00A0النشر\" }", "حقوق النشر"},
        {"tokens { name: \"كتاب جديد\" }", "<none>"},
        {"tokens { range { name: \"x\" } }", "<none>"},
        {"tokens { roman { integer: \"x\" } }", "<none>"},
        {"tokens { whitelist { name: \"x\" } }", "<none>"},
        {"tokens { name: \"أ\" } tokens { cardinal { integer: \"خمسة\" } }", "أ خمسة"},
        {"tokens { time { hours: \"العاشرة\" minutes: \"والنصف\" } }", "الساعة العاشرة والنصف"},
        // The extra field leaves the shortcut to the time verbalizer, which refuses it.
        {"tokens { time { hours: \"العاشرة\" minutes: \"والنصف\" x: \"y\" } }", "<none>"},
        {"tokens { money { currency_maj: \"دولار\" integer_part: \"خمسة\" } }", "خمسة دولار"},
        {"tokens { measure { cardinal { integer: \"خمسة\" } units: \"متر\" } }", "خمسة متر"},
        {"tokens { cardinal { negative: \"true\" integer: \"خمسة\" } }", "سالب خمسة"},
        {"tokens { cardinal { negative: \"yes\" integer: \"خمسة\" } }", "<none>"},
        {"tokens { ordinal { integer: \"الثالث\" } }", "الثالث"},
        {"tokens { ordinal { integer: \"الثالث\" x: \"y\" } }", "<none>"},
    };
    for (const auto & [tags, words] : cases) {
        EXPECT_EQ(spoken(tags), words) << tags;
    }
    // No tokens at all is a success with empty text, but a list whose field is not "tokens" is a
    // refusal.
    EXPECT_EQ(arabic().verbalize_split({}), std::optional<std::string>(""));
    const tag::FieldList not_tokens = {{"name", tag::Value::string("x")}};
    EXPECT_FALSE(arabic().verbalize_split({not_tokens}).has_value());
    EXPECT_EQ(arabic().post_process("نص  كما هو"), "نص  كما هو");
}

// The word for a thousand follows its count: 1 gives the bare ألف, 2 the dual ألفان, 3 to 10 the
// plural آلاف, and 11 the singular again. Inside a group the units come before the tens, so 345 is
// read as 300, 5, 40. Exactly 200 before ألف shortens to مئتا, but 201,000 keeps مئتان.
TEST(ArGrammar, CardinalWordsFollowEveryRuleOfTheNumberWords) {
    const std::pair<uint64_t, const char *> cases[] = {
        {0, "صفر"},
        {7, "سبعة"},
        {10, "عشرة"},
        {11, "أحد عشر"},
        {12, "اثنا عشر"},
        {13, "ثلاثة عشر"},
        {14, "أربعة عشر"},
        {20, "عشرون"},
        {21, "واحد وعشرون"},
        {99, "تسعة وتسعون"},
        {100, "مئة"},
        {101, "مئة وواحد"},
        {111, "مئة وأحد عشر"},
        {200, "مئتان"},
        {300, "ثلاث مئة"},
        {345, "ثلاث مئة وخمسة وأربعون"},
        {999, "تسع مئة وتسعة وتسعون"},
        {1000, "ألف"},
        {2000, "ألفان"},
        {2021, "ألفان وواحد وعشرون"},
        {3000, "ثلاثة آلاف"},
        {10000, "عشرة آلاف"},
        {11000, "أحد عشر ألف"},
        {15000, "خمسة عشر ألف"},
        {100000, "مئة ألف"},
        {200000, "مئتا ألف"},
        {201000, "مئتان وواحد ألف"},
        {1000001, "مليون وواحد"},
        {2000000, "مليونان"},
        {3500000, "ثلاثة ملايين وخمس مئة ألف"},
        {1000000000, "مليار"},
        {2000000000, "ملياران"},
        {5000000000, "خمسة مليارات"},
        {999999999999, "تسع مئة وتسعة وتسعون مليار وتسع مئة وتسعة وتسعون مليون وتسع مئة وتسعة وتسعون ألف "
                       "وتسع مئة وتسعة وتسعون"},
    };
    for (const auto & [n, words] : cases) {
        EXPECT_EQ(ar::cardinal::spell_cardinal(n), words) << n;
    }
}

// The count is taken over groups of three digits, not the whole number: 1,300,300 has two groups
// of 300 and gives 2. The place of a group matters too, since 200 gives 1 but 200,000 gives 0.
TEST(ArGrammar, FullHundredGroupsAndDigitSpans) {
    const std::pair<uint64_t, uint32_t> groups[] = {
        {7, 0},      {100, 1},     {200, 1},      {250, 0},     {1000, 1},    {1100, 1},    {2500, 1},
        {10000, 0},  {100000, 1},  {200000, 0},   {300000, 1},  {1200000, 0}, {1300300, 2}, {5000000, 0},
    };
    for (const auto & [n, count] : groups) {
        EXPECT_EQ(ar::cardinal::full_hundred_groups(n), count) << n;
    }
    // The whole string is passed as the span, and the flag decides on leading zeros: 0012 is
    // refused without it and is 12 with it. A lone 0 needs no flag.
    const auto parse = [](const std::u32string & s, bool zeros) {
        return ar::cardinal::parse_cardinal_span(s, 0, s.size(), zeros);
    };
    const std::optional<ar::cardinal::Number> grouped = parse(U"1,000", false);
    ASSERT_TRUE(grouped.has_value());
    EXPECT_EQ(grouped->value, 1000u);
    // A grouped number gets a small discount, which explains the weight 1091000 in the next test:
    // 1.1 - 0.009 = 1.091, times a million.
    EXPECT_NEAR(grouped->cost, -0.009, 1e-12);
    EXPECT_FALSE(parse(U"0012", false).has_value());
    ASSERT_TRUE(parse(U"0012", true).has_value());
    EXPECT_EQ(parse(U"0012", true)->value, 12u);
    EXPECT_EQ(parse(U"0", false)->value, 0u);
    EXPECT_EQ(parse(U"1,500", false)->value, 1500u);
    // Grouping is strict: a first group of 0 or of four digits is refused, and so is a later group
    // of one digit. Thirteen digits are too many for a value.
    EXPECT_FALSE(parse(U"0,500", false).has_value());
    EXPECT_FALSE(parse(U"1234,000", false).has_value());
    EXPECT_FALSE(parse(U"1,5", false).has_value());
    EXPECT_FALSE(parse(U"1234567890123", false).has_value());
}

TEST(ArGrammar, CardinalCandidatesCarryTheirCostsAndSign) {
    // Classifiers are picked by their place in the list, cardinal at 0 and decimal at 1, so these
    // tests depend on that order.
    const Classifier & cardinal = *arabic().classifiers()[0];
    using Spans = std::vector<std::tuple<size_t, int64_t, int32_t>>;
    // Each tuple is end, weight and id. The end is a position in the whole text, not a length: "
    // -5" scanned from 1 ends at 3.
    EXPECT_EQ(spans(cardinal, U"1,000", 0), (Spans{{5, 1091000, 0}, {1, 1100000, 0}}));
    // Shorter readings are proposed along with the longest. 1,500,000 weighs the same as its own
    // start 1,500, so the discount does not grow with the number of commas.
    EXPECT_EQ(spans(cardinal, U"1,500,000", 0), (Spans{{5, 1091000, 0}, {9, 1091000, 0}, {1, 1100000, 0}}));
    EXPECT_EQ(spans(cardinal, U" -5", 1), (Spans{{3, 1100000, 1}}));
    // One space may stand between the sign and the number but not two, and the sign shows in the
    // id: 0 without it, 1 with it.
    EXPECT_EQ(spans(cardinal, U"- 5", 0), (Spans{{3, 1100000, 1}}));
    EXPECT_TRUE(spans(cardinal, U"-  5", 0).empty());
    EXPECT_EQ(spans(cardinal, U"007 ", 0), (Spans{{3, 1100000, 0}}));
    EXPECT_TRUE(spans(cardinal, U"00012345", 0).empty());
    EXPECT_TRUE(spans(cardinal, U"5a", 0).empty());
    EXPECT_TRUE(spans(cardinal, U"x5", 1).empty());
    // Too long for a count, a number is read digit by digit.
    EXPECT_EQ(spans(cardinal, U"1234567890123", 0), (Spans{{13, 1100000, 12}}));
    EXPECT_EQ(materialized(cardinal, U"-12", 0, 3, 1), "cardinal { negative: \"true\" integer: \"اثنا عشر\" }");
}

TEST(ArGrammar, PrefixWrapperSpeaksTheSymbolBeforeTheReading) {
    const Classifier & cardinal = *arabic().classifiers()[0];
    using Spans = std::vector<std::tuple<size_t, int64_t, int32_t>>;
    EXPECT_EQ(spans(cardinal, U"~5", 0), (Spans{{2, 100000, 0}}));
    // The text closes one token and opens another: once it is put inside "tokens { ... }" it makes
    // two complete tokens, the symbol word and the number.
    EXPECT_EQ(materialized(cardinal, U"~5", 0, 2, 0),
              "name: \"حوالي\" } tokens { cardinal { integer: \"خمسة\" }");
    EXPECT_EQ(spans(cardinal, U"~ 5", 0), (Spans{{3, 100000, 0}}));
    // Only a single ordinary space may part symbol and number; two spaces, a tab or a no-break
    // space give nothing, and neither does a symbol without a number.
    for (const std::u32string_view text : {U"~  5", U"~\t5", U"~\u00A05", U"~", U"~x"}) {
        EXPECT_TRUE(spans(cardinal, std::u32string(text), 0).empty());
    }
    EXPECT_EQ(materialized(cardinal, U"§§ 12", 0, 5, 0),
              "name: \"الفقرات\" } tokens { cardinal { integer: \"اثنا عشر\" }");
    EXPECT_EQ(materialized(cardinal, U"§ 12", 0, 4, 0),
              "name: \"الفقرة\" } tokens { cardinal { integer: \"اثنا عشر\" }");
    // The decimal classifier reads "-.5" from the sign itself, so the wrapper writes no word.
    const Classifier & decimal = *arabic().classifiers()[1];
    EXPECT_EQ(spans(decimal, U"±.5", 0).size(), 2u);
}

// The form changes above 100: 21 is ordinal in both parts, while in 121 only the hundred has the
// article and plain number words follow it.
TEST(ArGrammar, OrdinalTableAndReadings) {
    const std::pair<const char *, const char *> rows[] = {
        {"1", "الأول"},           {"11", "الحادي عشر"},         {"13", "الثالث عشر"},
        {"21", "الحادي والعشرون"}, {"22", "الثاني والعشرون"},    {"101", "المائة وواحد"},
        {"111", "المائة وإحدى عشر"}, {"112", "المائة وإثنا عشر"}, {"121", "المائة وواحد وعشرون"},
        {"200", "المائتان"},       {"999", "التسعمائة وتسعة وتسعون"},
    };
    for (const auto & [key, value] : rows) {
        const text::RowRange found = ar::ordinal::ordinals().exact(key);
        ASSERT_FALSE(found.empty()) << key;
        EXPECT_EQ((*found.begin()).value, value);
    }
    EXPECT_EQ(ar::ordinal::ordinals().rows.size(), 999u);
    const tag::FieldList two = {{"integer", tag::Value::string("a")}, {"integer", tag::Value::string("b")}};
    EXPECT_FALSE(ar::ordinal::verbalize(two).has_value());
}

TEST(ArGrammar, DecimalCandidatesAndTheirIds) {
    const Classifier & decimal = *arabic().classifiers()[1];
    using Spans = std::vector<std::tuple<size_t, int64_t, int32_t>>;
    EXPECT_EQ(spans(decimal, U"3.5", 0), (Spans{{3, 1100000, 0}}));
    EXPECT_EQ(spans(decimal, U"0.500", 0), (Spans{{5, 1101000, 0}}));
    EXPECT_TRUE(spans(decimal, U"3.14159", 0).empty());
    EXPECT_EQ(spans(decimal, U".5", 0), (Spans{{2, 1100000, 0}, {2, 1101000, 4}}));
    // The id adds up, 1 for the sign and 2 for a quantity word, so this text gives 1 for the
    // number alone and 3 for both. The second span ends at 10 because it takes in the space and
    // the five letters. Without that space the quantity reading weighs 1100000 instead of 1000000.
    EXPECT_EQ(spans(decimal, U"-2,5 مليون", 0), (Spans{{4, 1100000, 1}, {10, 1000000, 3}}));
    EXPECT_EQ(spans(decimal, U"2,5مليون", 0), (Spans{{8, 1100000, 2}}));
    EXPECT_EQ(materialized(decimal, U"-2.5 مليون", 0, 10, 3),
              "decimal { negative: \"true\" integer_part: \"اثنان\" fractional_part: \"وخمسة من عشرة\" "
              "quantity: \"مليون\" }");
    const tag::FieldList lone = {{"negative", tag::Value::string("true")}};
    EXPECT_FALSE(ar::decimal::verbalize(lone).has_value());
}

TEST(ArGrammar, EveryCandidateMaterializesTheSameTextTwice) {
    const std::u32string text =
        U"في 31/12/1999 الساعة 10:30 pm دفع د. أحمد $5.50 و~5 كغ، أي 1,500 أو ٣٫٥ مليون، ال3 "
        U"و3 ½ و-¼ و2020م و1445 هـ و1990s و500 BC و§§ 12 و© 2024 و5¢ و$5/hr و10:30 GMT+3 إلخ. "
        U"وقطع 5-10 km و15% و-5 °C وكم 5 و64-bit وCovid-19 و$10-20 و10-20 $ و1,2,3 و10:00 - 11:30 "
        U"والقرن XXI والمادة XII وhttps://www.example.com/a وinfo@gov.sa و10.0.0.1:8080 وv2.1 وx² وx^-2 "
        U"وAB-12 و+966 50-123-4567 و050 000 0000 و(02) 1234 و~ 10-20.";
    // The result is read without a check, which holds only while the text keeps something to fold,
    // here ٣٫٥.
    const std::u32string chars = *arabic().pre_classify(text);
    for (const Classifier * c : arabic().classifiers()) {
        for (size_t pos = 0; pos < chars.size(); ++pos) {
            std::vector<Candidate> out;
            c->candidates(chars, pos, out);
            for (const Candidate & proposed : out) {
                // materialize writes into the candidate it is given, so both runs start from a
                // copy of the untouched proposal; reusing one object could hide a difference.
                Candidate first = proposed;
                c->materialize(chars, pos, first);
                Candidate second = proposed;
                c->materialize(chars, pos, second);
                EXPECT_FALSE(first.text.empty()) << pos;
                EXPECT_EQ(first.text, second.text) << pos;
                // Parsing inside the "tokens" wrapper also covers the texts that spread over two
                // tokens.
                EXPECT_TRUE(tag::parse("tokens { " + first.text + " }").has_value()) << first.text;
            }
        }
    }
}

}  // namespace
