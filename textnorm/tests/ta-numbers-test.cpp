// Tamil number words, ordinals and fraction characters at function level.

#include "lang/ta/fraction.h"
#include "lang/ta/number.h"
#include "lang/ta/ordinal.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

namespace number = talvex_textnorm::lang::ta::number;
namespace ordinal = talvex_textnorm::lang::ta::ordinal;
namespace fraction = talvex_textnorm::lang::ta::fraction;
using number::Recognized;

TEST(TaNumbers, CardinalsCrossEveryRule) {
    // Larger units change form when a remainder follows: "ஆயிரம்" stands alone, "ஆயிரத்து" before
    // more words. 12345678 splits as 1 crore, 23 lakh, 45 thousand and 678, with the crore linked
    // by "கோடியே". A single thousand is said without "one", but a lakh and above take "ஒரு". Tamil
    // and ASCII digits may mix within one number.
    const std::pair<const char *, const char *> cases[] = {
        {"0", "பூஜ்யம்"},
        {"7", "ஏழு"},
        {"10", "பத்து"},
        {"11", "பதினொன்று"},
        {"19", "பத்தொன்பது"},
        {"20", "இருபது"},
        {"21", "இருபத்து ஒன்று"},
        {"99", "தொண்ணூற்று ஒன்பது"},
        {"100", "நூறு"},
        {"101", "நூற்று ஒன்று"},
        {"300", "முந்நூறு"},
        {"999", "தொள்ளாயிரத்து தொண்ணூற்று ஒன்பது"},
        {"1000", "ஆயிரம்"},
        {"1001", "ஆயிரத்து ஒன்று"},
        {"1500", "ஆயிரத்து ஐநூறு"},
        {"2000", "இரண்டாயிரம்"},
        {"8000", "எட்டாயிரம்"},
        {"11000", "பதினொன்றாயிரம்"},
        {"20000", "இருபதாயிரம்"},
        {"21000", "இருபத்து ஒன்றாயிரம்"},
        {"90000", "தொண்ணூறாயிரம்"},
        {"91500", "தொண்ணூற்று ஒன்றாயிரத்து ஐநூறு"},
        {"100000", "ஒரு லட்சம்"},
        {"200000", "இரண்டு லட்சம்"},
        {"123456", "ஒரு லட்சத்து இருபத்து மூன்றாயிரத்து நானூற்று ஐம்பத்து ஆறு"},
        {"10000000", "ஒரு கோடி"},
        {"12345678", "ஒரு கோடியே இருபத்து மூன்று லட்சத்து நாற்பத்து ஐந்தாயிரத்து அறுநூற்று எழுபத்து எட்டு"},
        {"1000000000", "ஒரு அரபம்"},
        {"1500000000", "ஒரு அரபத்து ஐம்பது கோடி"},
        {"100000000000", "ஒரு கரபம்"},
        {"100000000001", "ஒரு கரபம் ஒன்று"},
        {"௧௦௦", "நூறு"},
        {"2௦", "இருபது"},
    };
    for (const auto & [digits, words] : cases) {
        const auto reading = number::cardinal(digits);
        ASSERT_TRUE(reading) << digits;
        EXPECT_EQ(reading->words, words) << digits;
        // Even a lone "0" counts as a number. Only a zero with digits after it switches to digit
        // by digit reading.
        EXPECT_FALSE(reading->digit_by_digit) << digits;
    }
}

TEST(TaNumbers, LeadingZeroReadsDigitByDigitAndCommasAreRefused) {
    const auto reading = number::cardinal("05");
    ASSERT_TRUE(reading);
    EXPECT_EQ(reading->words, "பூஜ்யம் ஐந்து");
    EXPECT_TRUE(reading->digit_by_digit);
    // cardinal takes bare digits only. Commas are handled one level up, by final_graph.
    EXPECT_FALSE(number::cardinal("1,000"));
    EXPECT_FALSE(number::cardinal(""));
    EXPECT_FALSE(number::cardinal("1234567890123456789"));
}

TEST(TaNumbers, RecognizeSortsDigitTexts) {
    // Eighteen digits are the limit for a number, but a leading zero lifts it, since such text is
    // read digit by digit. Commas may follow Indian grouping (12,34,567) or groups of three
    // (1,234,567). The last group always has three digits, so "1,2345" fails, and "123,45,678"
    // fails because its first group is too long for Indian grouping.
    const std::pair<const char *, Recognized> cases[] = {
        {"0", Recognized::Cardinal},
        {"7", Recognized::Cardinal},
        {"007", Recognized::Digitwise},
        {"05", Recognized::Digitwise},
        {"012345678901234567890", Recognized::Digitwise},
        {"", Recognized::Rejected},
        {"123456789012345678", Recognized::Cardinal},
        {"1234567890123456789", Recognized::Rejected},
        {"1,234", Recognized::Cardinal},
        {"12,34,567", Recognized::Cardinal},
        {"12,34,56,789", Recognized::Cardinal},
        {"1,234,567", Recognized::Cardinal},
        {"1234,567", Recognized::Rejected},
        {"1,2345", Recognized::Rejected},
        {"0,123", Recognized::Rejected},
        {"123,45,678", Recognized::Rejected},
        {"1,234,", Recognized::Rejected},
        {"௧,௨௩௪", Recognized::Cardinal},
        {"12a", Recognized::Rejected},
    };
    for (const auto & [text, shape] : cases) {
        EXPECT_EQ(number::recognize(text), shape) << text;
    }
}

TEST(TaNumbers, GroupedDigitsAndPartialDigitWords) {
    EXPECT_EQ(number::final_graph("1,00,000")->words, "ஒரு லட்சம்");
    EXPECT_EQ(number::final_graph("1,234")->words, "ஆயிரத்து இருநூற்று முப்பத்து நான்கு");
    EXPECT_FALSE(number::final_graph("1,00"));
    std::string out;
    // A failed write leaves its partial words behind: 1 and 2 are written before the letter stops
    // it. A caller must check the result and discard or restore the buffer.
    EXPECT_FALSE(number::write_digits(out, "12a3"));
    EXPECT_EQ(out, "ஒன்று இரண்டு");
    // The buffer still holds the words of the failed call, which would spoil the next comparison.
    out.clear();
    EXPECT_TRUE(number::write_final(out, "12,34,567"));
    EXPECT_EQ(out, "பன்னிரண்டு லட்சத்து முப்பத்து நான்காயிரத்து ஐநூற்று அறுபத்து ஏழு");
}

TEST(TaNumbers, AttributiveChangesOnlyTheLastWord) {
    // Only a final "one" changes, including the one inside "பதினொன்று" (11). "இருபத்து" in 21
    // stays as it is, and text ending in another word comes back unchanged.
    const std::pair<const char *, const char *> cases[] = {
        {"ஒன்று", "ஒரு"},
        {"பதினொன்று", "பதினொரு"},
        {"இருபத்து ஒன்று", "இருபத்து ஒரு"},
        {"நூற்று பதினொன்று", "நூற்று பதினொரு"},
        {"இரண்டு", "இரண்டு"},
        {"ஒரு லட்சம்", "ஒரு லட்சம்"},
    };
    for (const auto & [words, form] : cases) {
        EXPECT_EQ(number::attributive(words), form) << words;
    }
}

TEST(TaOrdinals, ValueOfWrittenOrdinals) {
    // The suffix is not matched to the number, so "1th" is as good as "1st". Tamil digits are
    // folded first, which makes ௨௧ 21. Nine digits are the longest number accepted.
    const std::pair<const char *, uint64_t> accepted[] = {
        {"1st", 1}, {"1-ஆவது", 1}, {"1-வது", 1}, {"1ஆவது", 1}, {"1வது", 1}, {"௨௧வது", 21}, {"1th", 1}, {"123456789th", 123456789},
    };
    for (const auto & [text, value] : accepted) {
        EXPECT_EQ(ordinal::value(text), std::optional<uint64_t>(value)) << text;
    }
    // Zero, a leading zero, a suffix without digits, digits without a suffix, an upper-case suffix
    // and a tenth digit are each enough for refusal.
    for (const char * text : {"0th", "05வது", "வது", "th", "1ST", "1234567890th", "5"}) {
        EXPECT_FALSE(ordinal::value(text)) << text;
    }
}

TEST(TaOrdinals, OrdinalWords) {
    // The flag matters for the value 1, which is "முதலாவது" alone but "ஒன்றாவது" in combination.
    // Inside a larger number the combined form appears without the flag, as in 21 and 101. The
    // suffix merges with the last word, and 1000 and 2000 end differently although both end in a
    // thousand.
    const std::tuple<uint64_t, bool, const char *> cases[] = {
        {1, false, "முதலாவது"},
        {1, true, "ஒன்றாவது"},
        {2, false, "இரண்டாவது"},
        {10, false, "பத்தாவது"},
        {21, false, "இருபத்து ஒன்றாவது"},
        {99, false, "தொண்ணூற்று ஒன்பதாவது"},
        {100, false, "நூறாவது"},
        {101, false, "நூற்று ஒன்றாவது"},
        {150, false, "நூற்று ஐம்பதாவது"},
        {900, false, "தொள்ளாயிரத்தாவது"},
        {1000, false, "ஆயிரமாவது"},
        {1001, false, "ஆயிரத்து ஒன்றாவது"},
        {1500, false, "ஆயிரத்து ஐநூறாவது"},
        {2000, false, "இரண்டாயிரத்தாவது"},
        {100000, false, "ஒரு லட்சத்தாவது"},
        {200000, false, "இரண்டு லட்சத்தாவது"},
        {100001, false, "ஒரு லட்சத்து ஒன்றாவது"},
        {10000000, false, "ஒரு கோடியாவது"},
    };
    for (const auto & [n, combining, words] : cases) {
        EXPECT_EQ(ordinal::number(n, combining), words) << n;
    }
}

TEST(TaFractions, GlyphsAndDigitFolding) {
    // The pair is numerator, then denominator. The types are spelled out because plain literals
    // would deduce a pair of int, which is a different type.
    EXPECT_EQ(fraction::glyph(U'⅔'), std::make_optional(std::make_pair<uint8_t, uint8_t>(2, 3)));
    EXPECT_EQ(fraction::glyph(U'⅒'), std::make_optional(std::make_pair<uint8_t, uint8_t>(1, 10)));
    EXPECT_EQ(fraction::glyph(U'½'), std::make_optional(std::make_pair<uint8_t, uint8_t>(1, 2)));
    EXPECT_FALSE(fraction::glyph(U'5'));
    // U+215F is the "one over" sign. It has a numerator but no denominator, so it cannot yield a
    // pair.
    EXPECT_FALSE(fraction::glyph(0x215F));
    EXPECT_EQ(fraction::ascii("௩4"), std::optional<std::string>("34"));
    EXPECT_FALSE(fraction::ascii("3a"));
    // As with the date digits, empty input succeeds with an empty string, so success does not
    // prove that there was a digit.
    EXPECT_EQ(fraction::ascii(""), std::optional<std::string>(""));
}

}  // namespace
