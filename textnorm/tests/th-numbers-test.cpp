// Thai number words: cardinals across every place rule, digits read one by one, signs.

#include "lang/th/number.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

namespace {

namespace number = talvex_textnorm::lang::th::number;

// Compares the readings of cardinal, number and digit_words with exact Thai strings, where an
// empty optional means the text has no reading; cardinal takes unsigned values, while number also
// covers a minus sign and leading zeros.
TEST(ThNumbers, Cardinals) {
    // Places repeat in groups of six digits, each closed by ล้าน: 21000000 is 21 and an all-zero
    // group that stays silent, and 1000000000000 takes ล้าน twice. A final 1 after any higher
    // digit is เอ็ด, even across zeros or groups, as in 1000001.
    const std::pair<const char *, const char *> cases[] = {
        {"0", "ศูนย์"},
        {"1", "หนึ่ง"},
        {"10", "สิบ"},
        {"11", "สิบเอ็ด"},
        {"20", "ยี่สิบ"},
        {"21", "ยี่สิบเอ็ด"},
        {"35", "สามสิบห้า"},
        {"101", "หนึ่งร้อยเอ็ด"},
        {"1001", "หนึ่งพันเอ็ด"},
        {"12,345", "หนึ่งหมื่นสองพันสามร้อยสี่สิบห้า"},
        {"100001", "หนึ่งแสนเอ็ด"},
        {"1000001", "หนึ่งล้านเอ็ด"},
        {"21000000", "ยี่สิบเอ็ดล้าน"},
        {"1000000000000", "หนึ่งล้านล้าน"},
        {"1000001000000", "หนึ่งล้านล้านหนึ่งล้าน"},
        {"1000000000001", "หนึ่งล้านล้านเอ็ด"},
        {"๒๑", "ยี่สิบเอ็ด"},
        {"1๒", "สิบสอง"},
        {"1,,000", "หนึ่งพัน"},
        {"999999999999999999", "เก้าแสนเก้าหมื่นเก้าพันเก้าร้อยเก้าสิบเก้าล้านล้าน"
                               "เก้าแสนเก้าหมื่นเก้าพันเก้าร้อยเก้าสิบเก้าล้านเก้าแสนเก้าหมื่นเก้าพันเก้าร้อยเก้าสิบเก้า"},
    };
    for (const auto & [text, words] : cases) {
        EXPECT_EQ(number::cardinal(text), std::optional<std::string>(words)) << text;
    }
}

TEST(ThNumbers, Unreadable) {
    // Zero is readable only alone, so 00 and 0,5 fail; the last entry has 19 digits, one more than
    // the longest cardinal accepted above.
    for (const char * text : {"", "007", "0,5", "00", ",1", "1a", "1000000000000000000"}) {
        EXPECT_EQ(number::cardinal(text), std::nullopt) << text;
    }
}

TEST(ThNumbers, SignsAndLeadingZeros) {
    EXPECT_EQ(number::number("-5"), std::optional<std::string>("ลบห้า"));
    EXPECT_EQ(number::number("-0"), std::optional<std::string>("ลบศูนย์"));
    EXPECT_EQ(number::number("007"), std::optional<std::string>("ศูนย์ศูนย์เจ็ด"));
    // Leading zeros switch to digit-by-digit reading only without a sign, though -0 still reads.
    EXPECT_EQ(number::number("-007"), std::nullopt);
    EXPECT_EQ(number::digit_words("2024"), std::optional<std::string>("สองศูนย์สองสี่"));
}

}  // namespace
