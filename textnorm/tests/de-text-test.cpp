// German texts through the C interface: numbers written out as words, with the German
// text rules applied before tagging.

#include "normalize.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

using textnorm_test::normalize;

const char * const DIGITS[] = {"null", "eins", "zwei", "drei", "vier", "fünf", "sechs", "sieben", "acht", "neun"};

}  // namespace

TEST(GermanText, Supported) {
    EXPECT_TRUE(talvex_textnorm_supported("de", 2));
}

TEST(GermanText, NumbersAsWords) {
    const std::pair<const char *, const char *> cases[] = {
        // Cardinals, large numbers, negatives and leading zeros.
        {"5", "fünf"},
        {"0", "null"},
        {"21", "ein und zwanzig"},
        {"2500", "zwei tausend fünf hundert"},
        {"1001", "ein tausend eins"},
        {"1000000", "eine million"},
        {"1001000", "eine million eins tausend"},
        {"2000000", "zwei millionen"},
        {"1000000000000000000000", "eins trilliarden"},
        {"999999999999999999999999",
         "neun hundert neun und neunzig trilliarden neun hundert neun und neunzig trillionen neun hundert neun und "
         "neunzig billiarden neun hundert neun und neunzig billionen neun hundert neun und neunzig milliarden neun "
         "hundert neun und neunzig millionen neun hundert neun und neunzig tausend neun hundert neun und neunzig"},
        {"1000000000000000000000000", "ein hundert trilliarden null"},  // 25 digits: 24 and 1
        {"-7", "minus sieben"},
        {"-21", "minus ein und zwanzig"},
        {"05", "null fünf"},
        {"007", "null null sieben"},
        {"-05", "minus null fünf"},
        // Ordinals.
        {"5te", "fünfte"},
        {"3ter", "dritte"},
        {"7ten", "siebte"},
        {"1te", "erste"},
        {"20ste", "20ste"},
        // Decimals.
        {"3,14", "drei komma eins vier"},
        {"-3,5", "minus drei komma fünf"},
        {"0,5", "null komma fünf"},
        {"-3,05 millionen", "minus drei komma null fünf millionen"},
        {"3 millionen", "drei millionen"},
        {"2,5 milliarden", "zwei komma fünf milliarden"},
        // Fractions.
        {"3/4", "drei viertel"},
        {"3 / 4", "drei viertel"},
        {"1/2", "ein halb"},
        {"3/2", "drei halbe"},
        // A whole number and its fraction are one word.
        {"1 1/2", "eineinhalb"},
        {"2 1/2 Stunden und 1 1/4 Liter", "zweieinhalb Stunden und eineinviertel Liter"},
        {"-3/4", "minus drei viertel"},
        {"1/3", "ein drittel"},
        {"1/8", "ein achtel"},
        {"1/10", "ein zehntel"},
        {"1/20", "ein zwanzigstel"},
        {"1/100", "ein hundertstel"},
        {"3/4 3/4", "drei viertel drei viertel"},
        // Marks next to numbers: tokens join with spaces, and only .!?,;: lose the space before
        // them; line breaks collapse.
        {"5te!", "fünfte!"},
        {"5te, 6te", "fünfte, sechste"},
        {"\"5te\"", "\"fünfte\""},
        {"(5te)", "(fünfte)"},
        {"3/4\n1/2", "drei viertel ein halb"},
    };
    for (const auto & [text, spoken] : cases) {
        EXPECT_EQ(normalize(text, "de"), spoken) << text;
    }
}

TEST(GermanText, ThreadsNormalizeAtOnce) {
    // Each text's words come from the grammar's per-thread scratch; other threads must not see them.
    const std::pair<std::string, std::string> texts[] = {
        {"1001000", "eine million eins tausend"},
        {"-3,05 millionen", "minus drei komma null fünf millionen"},
        // A whole number and its fraction are one word.
        {"1 1/2", "eineinhalb"},
        {"2 1/2 Stunden und 1 1/4 Liter", "zweieinhalb Stunden und eineinviertel Liter"},
        {"999999", "neun hundert neun und neunzig tausend neun hundert neun und neunzig"},
    };
    std::vector<std::thread> threads;
    std::vector<int> wrong(std::size(texts), 0);
    for (size_t t = 0; t < std::size(texts); ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 200; ++i) {
                // Texts vary from call to call, so each call starts this thread's scratch afresh.
                const std::string text = texts[t].first + " " + std::to_string(i % 10);
                const std::string expected = texts[t].second + " " + DIGITS[i % 10];
                wrong[t] += normalize(text, "de") == expected ? 0 : 1;
            }
        });
    }
    for (std::thread & th : threads) {
        th.join();
    }
    EXPECT_EQ(wrong, std::vector<int>(std::size(texts), 0));
}
