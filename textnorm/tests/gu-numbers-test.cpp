// Gujarati number words: the readings of digit strings with their weights, the
// digit-by-digit reading, and the lazy mode that keeps the weights without the words.

#include "lang/gu/mod.h"
#include "lang/gu/numbers.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

namespace gu = talvex_textnorm::lang::gu;
using Readings = std::vector<std::pair<std::string, int64_t>>;

Readings readings(const std::string & digits) {
    Readings out;
    for (const gu::numbers::Reading & r : gu::numbers::graph(digits)) {
        out.emplace_back(r.words, r.weight);
    }
    return out;
}

TEST(GuNumbers, ReadingsInOrderWithTheirWeights) {
    const std::pair<const char *, Readings> cases[] = {
        {"0", {{"શૂન્ય", 0}}},
        {"42", {{"બેતાલીસ", -100000}}},
        {"૪૨", {{"બેતાલીસ", -100000}}},
        {"100", {{"એકસો", -200000}, {"એકસો શૂન્ય", 0}}},
        {"1000", {{"એક હજાર", -300000}, {"એક હજાર શૂન્ય", -100000}}},
        {"1005", {{"એક હજાર પાંચ", -100000}, {"એક હજાર પાંચ", -200000}}},
        {"12345", {{"બાર હજાર ત્રણસો પિસ્તાલીસ", -100000}}},
        {"100000",
         {{"એક લાખ", -500000},
          {"એક લાખ શૂન્ય હજાર", -400000},
          {"એક લાખ શૂન્ય હજાર શૂન્ય", -200000},
          {"એક લાખ શૂન્ય", -300000}}},
        {"1234567890123", {{"બાર ખરબ ચોત્રીસ અબજ છપ્પન કરોડ અઠ્યોતેર લાખ નેવું હજાર એકસો તેવીસ", -500000}}},
    };
    for (const auto & [digits, expected] : cases) {
        EXPECT_EQ(readings(digits), expected) << digits;
    }
}

// The best reading of numbers that cross each rule of the words: digits, teens, tens, the
// hundred, thousand, lakh, crore, arab and kharab words, skipped zeros and two-digit
// multipliers; derived from the place rules, not from the code.
TEST(GuNumbers, BestReadingCrossesEveryPlace) {
    const std::pair<const char *, const char *> cases[] = {
        {"7", "સાત"},
        {"15", "પંદર"},
        {"40", "ચાલીસ"},
        {"99", "નવાણું"},
        {"105", "એકસો પાંચ"},
        {"250", "બસો પચાસ"},
        // The hundreds are one word.
        {"600", "છસો"},
        {"999", "નવસો નવાણું"},
        {"1200", "એક હજાર બસો"},
        {"2024", "બે હજાર ચોવીસ"},
        {"50000", "પચાસ હજાર"},
        {"250000", "બે લાખ પચાસ હજાર"},
        {"1500000", "પંદર લાખ"},
        {"10000000", "એક કરોડ"},
        {"120000000", "બાર કરોડ"},
        {"1000000000", "એક અબજ"},
        {"100000000000", "એક ખરબ"},
        {"૩૦૦", "ત્રણસો"},
    };
    for (const auto & [digits, expected] : cases) {
        const std::vector<gu::numbers::Reading> all = gu::numbers::graph(std::string(digits));
        ASSERT_FALSE(all.empty()) << digits;
        const gu::numbers::Reading * best = &all[0];
        for (const gu::numbers::Reading & r : all) {
            best = r.weight < best->weight ? &r : best;
        }
        EXPECT_EQ(best->words, expected) << digits;
    }
}

TEST(GuNumbers, TextsThatAreNoNumberHaveNoReading) {
    for (const char * text : {"", "4૨", "000", "007", "12a", "12345678901234"}) {
        EXPECT_TRUE(gu::numbers::graph(std::string(text)).empty()) << text;
    }
}

TEST(GuNumbers, DigitByDigit) {
    EXPECT_EQ(gu::numbers::digitwise("૦૭"), "શૂન્ય સાત");
    EXPECT_EQ(gu::numbers::digitwise(""), std::nullopt);
    EXPECT_EQ(gu::numbers::digitwise("7-1"), std::nullopt);
}

TEST(GuNumbers, LazyModeKeepsWeightsWithoutWords) {
    const gu::lazy::Restore lazy(false);
    EXPECT_EQ(readings("100"), (Readings{{"", -200000}, {"", 0}}));
    EXPECT_EQ(gu::numbers::digitwise("123"), "");
}

}  // namespace
