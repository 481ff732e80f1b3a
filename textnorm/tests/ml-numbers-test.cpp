// Malayalam number words: every rule of the Indian scales, comma grouping, leading
// zeros and the form before a noun.

#include "lang/ml/number.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace {

namespace number = talvex_textnorm::lang::ml::number;

// Compares readings with expected UTF-8 words, row by row, starting from an integer in the first
// test and from written text in the others. The tests share no state, so a new rule needs only a
// row in the matching table. Text that has no reading is expected as an empty optional, not as an
// error.
TEST(MlNumbers, CardinalsCrossEveryRule) {
    // Rows pair a round value with one that has a remainder, because the scale word changes before
    // a remainder: 100000 ends in ലക്ഷം, 100001 has ലക്ഷത്തി. കോടി stays unchanged in 20000001.
    // The last row is 10^6 times 10^11, so the count before ഖറബ് is itself read as ten lakh.
    const std::pair<uint64_t, const char *> cases[] = {
        {0, "പൂജ്യം"},
        {7, "ഏഴ്"},
        {10, "പത്ത്"},
        {11, "പതിനൊന്ന്"},
        {19, "പത്തൊൻപത്"},
        {21, "ഇരുപത്തിയൊന്ന്"},
        {99, "തൊണ്ണൂറ്റിയൊൻപത്"},
        {100, "നൂറ്"},
        {101, "നൂറ്റി ഒന്ന്"},
        {250, "ഇരുനൂറ്റി അൻപത്"},
        {900, "തൊള്ളായിരം"},
        {999, "തൊള്ളായിരത്തി തൊണ്ണൂറ്റിയൊൻപത്"},
        {1000, "ആയിരം"},
        {1990, "ആയിരത്തി തൊള്ളായിരത്തി തൊണ്ണൂറ്"},
        {2005, "രണ്ടായിരത്തി അഞ്ച്"},
        {9000, "ഒൻപതിനായിരം"},
        {12000, "പന്ത്രണ്ടായിരം"},
        {12001, "പന്ത്രണ്ടായിരത്തി ഒന്ന്"},
        {99999, "തൊണ്ണൂറ്റിയൊൻപതിനായിരത്തി തൊള്ളായിരത്തി തൊണ്ണൂറ്റിയൊൻപത്"},
        {100000, "ഒരു ലക്ഷം"},
        {100001, "ഒരു ലക്ഷത്തി ഒന്ന്"},
        {250000, "രണ്ട് ലക്ഷത്തി അൻപതിനായിരം"},
        {3500000, "മുപ്പത്തിയഞ്ച് ലക്ഷം"},
        {10000000, "ഒരു കോടി"},
        {20000001, "രണ്ട് കോടി ഒന്ന്"},
        {1000000000, "ഒരു അറബ്"},
        {100000000000ULL, "ഒരു ഖറബ്"},
        {100000000000000000ULL, "പത്ത് ലക്ഷം ഖറബ്"},
    };
    for (const auto & [n, words] : cases) {
        EXPECT_EQ(number::cardinal_number(n), words) << n;
    }
}

TEST(MlNumbers, FinalCardinalReadsGroupingAndLeadingZeros) {
    struct Case {
        const char * text;
        std::optional<std::string> words;
        int64_t penalty;
    };
    // Both 1,00,000 and 100,000 are accepted, but 1,000,00 is refused because its last group has
    // two digits. A leading zero switches to digit-by-digit reading at a penalty of 500000, while
    // a lone 0 costs nothing.
    const Case cases[] = {
        {"1,00,000", "ഒരു ലക്ഷം", 0},
        {"100,000", "ഒരു ലക്ഷം", 0},
        {"12,34,567", "പന്ത്രണ്ട് ലക്ഷത്തി മുപ്പത്തിനാലായിരത്തി അഞ്ഞൂറ്റി അറുപത്തിയേഴ്", 0},
        {"1,000,00", std::nullopt, 0},
        {"10,00", std::nullopt, 0},
        {"0,123", std::nullopt, 0},
        {"1,,000", std::nullopt, 0},
        {"007", "പൂജ്യം പൂജ്യം ഏഴ്", 500000},
        {"0", "പൂജ്യം", 0},
        {"൧൨", "പന്ത്രണ്ട്", 0},
        {"1൦", "പത്ത്", 0},
        {"1234567890123456789", std::nullopt, 0},
        {"", std::nullopt, 0},
        {"12a", std::nullopt, 0},
    };
    for (const Case & c : cases) {
        const auto w = number::final_cardinal(c.text);
        // ASSERT leaves the test at the first mismatch, so both optionals are known to be filled
        // before they are dereferenced below.
        ASSERT_EQ(w.has_value(), c.words.has_value()) << c.text;
        if (w) {
            EXPECT_EQ(w->words, *c.words) << c.text;
            EXPECT_EQ(w->penalty, c.penalty) << c.text;
        }
    }
    // Nineteen digits after a leading zero are still read one by one.
    EXPECT_TRUE(number::final_cardinal("0123456789012345678").has_value());
}

TEST(MlNumbers, AttributiveOneStandsBeforeANoun) {
    // Only a separate final one becomes ഒരു, as in 101; the one fused into 21 keeps its cardinal
    // form.
    const std::pair<const char *, const char *> cases[] = {
        {"1", "ഒരു"},
        {"101", "നൂറ്റി ഒരു"},
        {"21", "ഇരുപത്തിയൊന്ന്"},
        {"5", "അഞ്ച്"},
    };
    for (const auto & [text, words] : cases) {
        EXPECT_EQ(number::attributive(text)->words, words) << text;
    }
}

TEST(MlNumbers, DigitByDigit) {
    EXPECT_EQ(number::digitwise("1൦9"), "ഒന്ന് പൂജ്യം ഒൻപത്");
    // Empty text has no digitwise reading, whereas ascii_digits returns it as an empty string.
    EXPECT_EQ(number::digitwise(""), std::nullopt);
    EXPECT_EQ(number::digitwise("1-2"), std::nullopt);
    EXPECT_EQ(number::ascii_digits("൨൦24"), "2024");
    EXPECT_EQ(number::ascii_digits(""), "");
}

}  // namespace
