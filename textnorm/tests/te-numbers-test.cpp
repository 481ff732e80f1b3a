// Telugu number words: the cardinal rules (teens, tens, hundreds, each place word with a
// count of one, another count and nothing after it), ordinals and the attributive form.

#include "lang/te/numbers.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

namespace numbers = talvex_textnorm::lang::te::numbers;

// Turns a refusal into visible text, so a case that cardinal_into rejects fails with "<refused>"
// in the message instead of comparing whatever was left in the string.
std::string cardinal(const std::string & digits) {
    std::string out;
    return numbers::cardinal_into(out, digits) ? out : "<refused>";
}

TEST(TeNumbers, CardinalsCrossEveryRule) {
    // Digits may be ASCII, Telugu or both in one number, as in "1౨". Place words change with what
    // follows: 200 ends in వందలు, but 250 has వందల before యాభై. The last row is the longest input
    // accepted here, 18 digits, and splits as 9999999 ఖరబ్, 99 అరబ్, 99 కోట్ల and 9999999, the
    // leading count being itself spelled with lakhs and thousands.
    const std::pair<const char *, const char *> cases[] = {
        {"0", "సున్నా"},
        {"౦", "సున్నా"},
        {"7", "ఏడు"},
        {"11", "పదకొండు"},
        {"19", "పంతొమ్మిది"},
        {"20", "ఇరవై"},
        {"47", "నలభై ఏడు"},
        {"99", "తొంభై తొమ్మిది"},
        {"1౨", "పన్నెండు"},
        {"100", "వంద"},
        {"101", "నూట ఒకటి"},
        {"150", "నూట యాభై"},
        {"200", "రెండు వందలు"},
        {"250", "రెండు వందల యాభై"},
        {"1000", "వెయ్యి"},
        {"1500", "వెయ్యి ఐదు వందలు"},
        {"2000", "రెండు వేలు"},
        {"2500", "రెండు వేల ఐదు వందలు"},
        {"21000", "ఇరవై ఒక వేలు"},
        {"300000", "మూడు లక్షలు"},
        {"100000", "ఒక లక్ష"},
        {"150000", "ఒక లక్ష యాభై వేలు"},
        {"1000000", "పది లక్షలు"},
        {"10000000", "ఒక కోటి"},
        {"25000000", "రెండు కోట్ల యాభై లక్షలు"},
        {"1000000000", "అరబ్"},
        {"2000000000", "రెండు అరబ్"},
        {"100000000000", "ఖరబ్"},
        {"300000000000", "మూడు ఖరబ్"},
        {"30000000000000", "మూడు వందల ఖరబ్"},
        {"300000000", "ముప్పై కోట్లు"},
        {"30000000", "మూడు కోట్లు"},
        {"101000", "ఒక లక్ష వెయ్యి"},
        {"300000000000000", "మూడు వేల ఖరబ్"},
        {"999999999999999999",
         "తొంభై తొమ్మిది లక్షల తొంభై తొమ్మిది వేల తొమ్మిది వందల తొంభై తొమ్మిది ఖరబ్ తొంభై తొమ్మిది అరబ్ "
         "తొంభై తొమ్మిది కోట్ల తొంభై తొమ్మిది లక్షల తొంభై తొమ్మిది వేల తొమ్మిది వందల తొంభై తొమ్మిది"},
    };
    for (const auto & [digits, words] : cases) {
        EXPECT_EQ(cardinal(digits), words) << digits;
    }
}

TEST(TeNumbers, CardinalRefusesWhatIsNoCardinal) {
    // A lone zero is a cardinal but a leading zero is not. The long entry is 10^18, one above the
    // largest case accepted in the test before.
    for (const char * digits : {"", "00", "07", "1000000000000000000", "12a", "1,000"}) {
        // The string starts non-empty so that a refusal which cleared it or left partial words
        // behind would show.
        std::string out = "x";
        EXPECT_FALSE(numbers::cardinal_into(out, digits)) << digits;
        EXPECT_EQ(out, "x") << digits;
    }
}

TEST(TeNumbers, Ordinals) {
    // One is మొదటి alone and after a hundred or a thousand (101, 1001), but ఒకటవ after a ten (21).
    const std::pair<uint64_t, const char *> cases[] = {
        {1, "మొదటి"},           {5, "ఐదవ"},           {19, "పంతొమ్మిదవ"},    {20, "ఇరవయ్యవ"},
        {21, "ఇరవై ఒకటవ"},      {32, "ముప్పై రెండవ"}, {100, "వందవ"},         {101, "నూట మొదటి"},
        {300, "మూడు వందలవ"},    {1000, "వెయ్యవ"},     {1001, "వెయ్యి మొదటి"}, {2000, "రెండు వేలవ"},
        {100000, "ఒక లక్షవ"},   {200000, "రెండు లక్షలవ"},
    };
    for (const auto & [n, words] : cases) {
        EXPECT_EQ(numbers::spell_ordinal(n).value_or("<none>"), words) << n;
    }
    // Ordinals run from 1 to 9999999; one crore and zero give no value.
    EXPECT_TRUE(numbers::spell_ordinal(9999999).has_value());
    EXPECT_FALSE(numbers::spell_ordinal(10000000).has_value());
    EXPECT_FALSE(numbers::spell_ordinal(0).has_value());
}

TEST(TeNumbers, AttributiveAndDigitReadings) {
    // Only the last word changes: a final ఒకటి becomes ఒక and a plural place word loses its
    // ending, while other words come back as they were.
    EXPECT_EQ(numbers::to_attributive("ఒకటి"), "ఒక");
    EXPECT_EQ(numbers::to_attributive("నూట ఒకటి"), "నూట ఒక");
    EXPECT_EQ(numbers::to_attributive("మూడు వందలు"), "మూడు వందల");
    EXPECT_EQ(numbers::to_attributive("రెండు వేలు"), "రెండు వేల");
    EXPECT_EQ(numbers::to_attributive("వెయ్యి"), "వెయ్యి");
    EXPECT_EQ(numbers::to_attributive("ఐదు"), "ఐదు");
    EXPECT_EQ(numbers::code_num("7").value_or("<none>"), "ఏడు");
    // Two digits read as a cardinal, yet the four of 2024 are read one by one, and a leading zero
    // gives no value.
    EXPECT_EQ(numbers::code_num("42").value_or("<none>"), "నలభై రెండు");
    EXPECT_FALSE(numbers::code_num("042").has_value());
    EXPECT_EQ(numbers::code_num("2024").value_or("<none>"), "రెండు సున్నా రెండు నాలుగు");
    EXPECT_EQ(numbers::digitwise("0").value_or("<none>"), "సున్నా");
    EXPECT_FALSE(numbers::digitwise("12a").has_value());
    EXPECT_FALSE(numbers::digitwise("").has_value());
}

}  // namespace
