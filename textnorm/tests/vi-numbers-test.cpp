// Vietnamese number words: readings and costs of digit strings, each derived by hand
// from the rules for teens, tens, hundreds, "linh" tails and the magnitude words.

#include "lang/vi/cardinal.h"
#include "lang/vi/numbers.h"
#include "lang/vi/roman.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

namespace {

using namespace talvex_textnorm::lang::vi;
using graph_utils::Cost;

struct Reading {
    const char * digits;
    const char * words;  // nullptr: no reading
    int64_t      cost;
};

// Each row fixes one rule. A unit changes its word after tens: "21" ends in "mốt", "24" in "tư",
// "15" in "lăm". "linh" inside a group is free ("101" costs 0), but as a tail after a magnitude
// word it costs -100000 ("1001"). A thousand of "tỷ" costs -500000. "005" reads as a padded group
// of three, while "05" has no reading.
TEST(ViNumbers, CardinalReadingsCrossEachRule) {
    const Reading cases[] = {
        {"0", "không", 0},
        {"05", nullptr, 0},
        {"005", "năm", 0},
        {"10", "mười", 0},
        {"11", "mười một", 0},
        {"15", "mười lăm", 0},
        {"20", "hai mươi", 0},
        {"21", "hai mươi mốt", 0},
        {"24", "hai mươi tư", 0},
        {"35", "ba mươi lăm", 0},
        {"55", "năm mươi lăm", 0},
        {"72", "bảy mươi hai", 0},
        {"100", "một trăm", 0},
        {"101", "một trăm linh một", 0},
        {"110", "một trăm mười", 0},
        {"999", "chín trăm chín mươi chín", 0},
        {"1001", "một nghìn linh một", -100000},
        {"1010", "một nghìn mười", 0},
        {"2024", "hai nghìn hai mươi tư", 0},
        {"15000", "mười lăm nghìn", 0},
        {"1000005", "một triệu linh năm", -100000},
        {"1001000", "một triệu một nghìn", 0},
        {"1100005", "một triệu một trăm nghìn linh năm", -100000},
        {"2500000", "hai triệu năm trăm nghìn", 0},
        {"3000000000", "ba tỷ", 0},
        {"1000000000000", "một nghìn tỷ", -500000},
        {"1234567890123",
         "một nghìn hai trăm ba mươi tư tỷ năm trăm sáu mươi bảy triệu tám trăm chín mươi nghìn một trăm hai mươi ba",
         -500000},
        {"1000000001000", nullptr, 0},
        {"1000000000000000000000", nullptr, 0},
        {"12a", nullptr, 0},
    };
    for (const Reading & c : cases) {
        std::string words;
        const std::string digits = c.digits;
        const Cost cost = graph_utils::spell_cardinal_digits(digits.data(), digits.size(), words);
        if (c.words == nullptr) {
            EXPECT_FALSE(cost) << digits;
            // A refused string must leave nothing behind in the output, and its cost in the table
            // is not compared.
            EXPECT_EQ(words, "") << digits;
            continue;
        }
        ASSERT_TRUE(cost) << digits;
        EXPECT_EQ(words, c.words) << digits;
        EXPECT_EQ(*cost, c.cost) << digits;
    }
}

// These functions give the cost without building words. Dots lower it further: 1001 goes from
// -100000 to -400000, and a thousand "tỷ" from -500000 to -1000000. Numbers too short to hold a
// group have no dotted cost. A cost does not prove that the digits can be spelled: the last row
// has one, yet the same digits have no reading in the table above.
TEST(ViNumbers, CostTwins) {
    struct Case {
        const char *         digits;
        std::optional<int64_t> cardinal;
        std::optional<int64_t> dotted;
    };
    const Case cases[] = {
        {"7", 0, std::nullopt},
        {"012", 0, std::nullopt},
        {"000", std::nullopt, std::nullopt},
        {"1000", 0, -300000},
        {"1001", -100000, -400000},
        {"1000000000000", -500000, -1000000},
        {"1000100000", std::nullopt, std::nullopt},
        {"1000000000000000000000", -500000, -1000000},
    };
    for (const Case & c : cases) {
        const std::string digits = c.digits;
        EXPECT_EQ(graph_utils::cardinal_cost(digits.data(), digits.size()), c.cardinal) << digits;
        EXPECT_EQ(graph_utils::dot_cost(digits.data(), digits.size()), c.dotted) << digits;
    }
    std::string words;
    // Zero is not a small number to this helper, although spell_cardinal_digits reads "0" as
    // "không".
    EXPECT_FALSE(graph_utils::spell_small("0", 1, words, false));
    EXPECT_EQ(words, "");
}

TEST(ViNumbers, CardinalTagTexts) {
    std::string plain;
    ASSERT_TRUE(taggers::cardinal::Cardinal::spell("12", 2, false, plain));
    EXPECT_EQ(plain, "cardinal { integer: \"mười hai\" }");
    std::string negative;
    ASSERT_TRUE(taggers::cardinal::Cardinal::spell("5", 1, true, negative));
    EXPECT_EQ(negative, "cardinal { negative: \"true\" integer: \"năm\" }");
    std::string grouped;
    // The digits are passed without their dots; the grouping shows only in the cost, -100000 for
    // the "linh" tail and -300000 for the dot.
    const Cost cost = taggers::cardinal::Cardinal::spell_grouped("1005", 4, false, grouped);
    ASSERT_TRUE(cost);
    EXPECT_EQ(*cost, -400000);
    EXPECT_EQ(grouped, "cardinal { integer: \"một nghìn linh năm\" }");
}

// A numeral counts only in the one form its value is normally written in: "XIV" is 10 + 4, but
// "IIII", "VX" and "IC" are refused rather than added up. Upper and lower case both work, though
// not mixed. 3999 is accepted and "MMMM" is not, and an empty string has no value.
TEST(ViNumbers, RomanNumeralsOnlyInCanonicalForm) {
    const std::pair<const char *, std::optional<int>> cases[] = {
        {"XIV", 14},           {"xiv", 14},           {"MCMXCIX", 1999},     {"MMMCMXCIX", 3999},
        {"IIII", std::nullopt}, {"VX", std::nullopt},  {"IC", std::nullopt},  {"XIIII", std::nullopt},
        {"Xiv", std::nullopt},  {"MMMM", std::nullopt}, {"MIM", std::nullopt}, {"", std::nullopt},
        {"XA", std::nullopt},
    };
    for (const auto & [text, value] : cases) {
        EXPECT_EQ(roman::parse_roman(text), value) << text;
    }
}

}  // namespace
