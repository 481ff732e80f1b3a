// Georgian serials, dotted numbers, powers and Roman numerals, the readers of the serial
// and context branches.

#include "lang/ka/context.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

namespace context = talvex_textnorm::lang::ka::context;

// A refused text comes back as "none", which cannot be mistaken for a reading, since readings here
// are full cardinal tags.
std::string spoken(const char * text) {
    const std::optional<std::string> s = context::serial(text);
    return s ? *s : "none";
}

std::string cardinal(const char * words) {
    return std::string("cardinal { integer: \"") + words + "\" }";
}

TEST(KaContext, Serials) {
    // Exponents 2 and 3 have words of their own; others use an ordinal, and superscripts read like
    // the caret. Digits after letters are a number in "AB-123" but go one by one in the
    // seven-digit "AB1234567".
    const std::pair<const char *, const char *> read[] = {
        {"x^2", "x კვადრატში"},
        {"10^3", "ათი კუბში"},
        {"10^6", "ათი მეექვსე ხარისხში"},
        {"10⁻³", "ათი მინუს მესამე ხარისხში"},
        {"2³", "ორი კუბში"},
        {"V1.2", "ვერსია ერთი წერტილი ორი"},
        {"1.2.3", "ერთი წერტილი ორი წერტილი სამი"},
        {"1.2.3:4", "ერთი წერტილი ორი წერტილი სამი ორწერტილი ოთხი"},
        {"1.05.3", "ერთი წერტილი ნული ხუთი წერტილი სამი"},
        {"AB-123", "AB ას ოცდასამი"},
        {"A1B2", "A ერთი B ორი"},
        {"12-AB", "თორმეტი AB"},
        {"AB1234567", "AB ერთი ორი სამი ოთხი ხუთი ექვსი შვიდი"},
    };
    for (const auto & [text, words] : read) {
        EXPECT_EQ(spoken(text), cardinal(words)) << text;
    }
    // "1.2" needs a leading "V" or a second dot. Numbers with Georgian endings, such as "1-ლი",
    // are not serials.
    for (const char * refused : {"x^4", "xyzab^2", "1234567^2", "1.2", "V1.2:3", "1.2.3:", "AB--12", "-AB12", "AB12-",
                                 "AB1234567890123456", "12-ე", "1-ლი", "1-ელი", "2020-ში"}) {
        EXPECT_EQ(spoken(refused), "none") << refused;
    }
    // The part "05", with its leading zero, goes with a weight of 0.1 where the plain serial below
    // has 0.
    EXPECT_EQ(context::serial_weight("1.05.3"), 0.1);
    EXPECT_EQ(context::serial_weight("AB-123"), 0);
}

TEST(KaContext, RomanNumeralsAndMarks) {
    EXPECT_EQ(context::roman_value("XX"), 20u);
    EXPECT_EQ(context::roman_value("XIV"), 14u);
    EXPECT_EQ(context::roman_value("XCIX"), 99u);
    EXPECT_EQ(context::roman_value("C"), 100u);
    // Values stop at 100, so "CI" is refused. Spelling must be standard and in capitals: 99 is
    // "XCIX" (90 + 9), never "IC".
    for (const char * refused : {"", "CI", "IIII", "VV", "IC", "xx"}) {
        EXPECT_EQ(context::roman_value(refused), std::nullopt) << refused;
    }
    // The hyphen is what makes an ending removable: "-ე" is stripped to nothing, but a bare "ე"
    // stays.
    EXPECT_EQ(context::strip_mark("XX-ე"), "XX");
    EXPECT_EQ(context::strip_mark("1-ლი"), "1");
    EXPECT_EQ(context::strip_mark("-ე"), "");
    EXPECT_EQ(context::strip_mark("ე"), "ე");
    EXPECT_TRUE(context::post_word("საუკუნე"));
    EXPECT_TRUE(context::post_word("Საუკუნე"));
    EXPECT_TRUE(context::pre_word("Chapter"));
    EXPECT_FALSE(context::pre_word("სახლი"));
}

}  // namespace
