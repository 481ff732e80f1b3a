// Norwegian number words: digit strings with groups, cardinals across every rule of the
// number words, their "ett hundre" and "ett tusen" variants, and ordinals.

#include "lang/nb/number.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace nb = talvex_textnorm::lang::nb;

namespace {

TEST(NbNumbers, ParsesDigitStringsWithGroups) {
    // The nullopt keeps a refusal apart from the value 0. Groups after the first have exactly
    // three digits, blank and point may be mixed, and the first group may be longer: 1234.567 is
    // 1234567. Without separators 15 digits are the limit, so 999999999999999 is read and
    // 1000000000000000 is not. A zero in front is refused unless it is the whole text.
    const std::pair<const char *, std::optional<uint64_t>> cases[] = {
        {"0", 0},
        {"7", 7},
        {"1000", 1000},
        {"1 000", 1000},
        {"1.000", 1000},
        {"1234.567", 1234567},
        {"1 000.000", 1000000},
        {"999999999999999", 999999999999999ULL},
        {"999 999 999 999 999", 999999999999999ULL},
        {"", std::nullopt},
        {"00", std::nullopt},
        {"01", std::nullopt},
        {"0 000", std::nullopt},
        {"1 00", std::nullopt},
        {"1 0000", std::nullopt},
        {"1 000 ", std::nullopt},
        {"1..000", std::nullopt},
        {"1000000000000000", std::nullopt},
        {"12a", std::nullopt},
        {" 1", std::nullopt},
    };
    for (const auto & [text, value] : cases) {
        EXPECT_EQ(nb::number::parse_cardinal(text), value) << text;
    }
}

// Each reading derived by hand from the rules: units and teens, tens joined without a
// blank, hundreds with "og", the thousand, the scale words with their plurals and the
// accented "én" after a larger group, and the neuter "ett".
TEST(NbNumbers, CardinalsCrossEveryRule) {
    // Take 1 001 000: the million gives "en million", and the single thousand after it says "ett
    // tusen", where 1000 alone is just "tusen". "og" comes before a rest under one hundred, so 1
    // 000 050 has it and 1100, "tusen hundre", does not. The last two rows have 16 digits in
    // groups; the same length without groups is refused at the end of the test.
    const std::pair<const char *, const char *> plain[] = {
        {"0", "null"},
        {"7", "sju"},
        {"13", "tretten"},
        {"19", "nitten"},
        {"20", "tjue"},
        {"21", "tjueen"},
        {"42", "førtito"},
        {"99", "nittini"},
        {"100", "hundre"},
        {"101", "hundre og en"},
        {"110", "hundre og ti"},
        {"200", "to hundre"},
        {"999", "ni hundre og nittini"},
        {"1000", "tusen"},
        {"1001", "tusen og en"},
        {"1100", "tusen hundre"},
        {"2050", "to tusen og femti"},
        {"12 345", "tolv tusen tre hundre og førtifem"},
        {"21 000", "tjueen tusen"},
        {"100 000", "hundre tusen"},
        {"999999", "ni hundre og nittini tusen ni hundre og nittini"},
        {"1000000", "en million"},
        {"1 001 000", "en million ett tusen"},
        {"1 000 050", "en million og femti"},
        {"1 500 000", "en million fem hundre tusen"},
        {"2 000 000", "to millioner"},
        {"1 000 000 000", "en milliard"},
        {"2 000 000 000", "to milliarder"},
        {"3 001 000 000", "tre milliarder én million"},
        {"1 000 000 000 000", "en billion"},
        {"5 000 000 000 000", "fem billioner"},
        {"1 001 000 000 000", "en billion én milliard"},
        {"999 999 999 999 999",
         "ni hundre og nittini billioner ni hundre og nittini milliarder ni hundre og nittini millioner ni hundre og "
         "nittini tusen ni hundre og nittini"},
        {"1 250 000 000 000 000", "en billiard to hundre og femti billioner"},
        {"2.000.001.000.000.000", "to billiarder én milliard"},
    };
    for (const auto & [digits, words] : plain) {
        EXPECT_EQ(nb::number::cardinal(digits, false), std::optional<std::string>(words)) << digits;
    }
    // The flag changes a final one and the count of thousands, so 21 000 turns from "tjueen tusen"
    // into "tjueett tusen". The million keeps its own gender and stays "en million".
    const std::pair<const char *, const char *> neuter[] = {
        {"1", "ett"},
        {"21", "tjueett"},
        {"101", "hundre og ett"},
        {"1001", "tusen og ett"},
        {"21 000", "tjueett tusen"},
        {"1000000", "en million"},
    };
    for (const auto & [digits, words] : neuter) {
        EXPECT_EQ(nb::number::cardinal(digits, true), std::optional<std::string>(words)) << digits;
    }
    EXPECT_EQ(nb::number::cardinal("05", false), std::nullopt);
    EXPECT_EQ(nb::number::cardinal("1000000000000000", false), std::nullopt);
}

TEST(NbNumbers, UnderThousandAppends) {
    std::string out = "x ";
    nb::number::under_thousand(out, 999, false);
    EXPECT_EQ(out, "x ni hundre og nittini");
    // Needed because the call appends: without it the next word would land after the earlier ones.
    // Zero writes "null" and not nothing, so a caller building a larger number has to leave out an
    // empty group itself.
    out.clear();
    nb::number::under_thousand(out, 0, true);
    EXPECT_EQ(out, "null");
}

TEST(NbNumbers, VariantsChooseEttHundreAndEttTusen) {
    using V = std::vector<nb::Reading>;
    EXPECT_EQ(nb::number::cardinal_variants("100"), (V{{"hundre", 0.0}, {"ett hundre", 0.1}}));
    const V v1100 = nb::number::cardinal_variants("1100");
    // The loop below indexes four entries, so a wrong count must end the test here.
    ASSERT_EQ(v1100.size(), 4u);
    const char * texts1100[] = {"tusen hundre", "tusen ett hundre", "ett tusen hundre", "ett tusen ett hundre"};
    // Two independent choices, "ett" or not at the thousand and at the hundred, give 2 × 2
    // readings, the thousand varying slowest. Each "ett" adds 0.1, which makes the last 0.2; the
    // tolerance in the loop absorbs rounding in such a sum.
    const double weights1100[] = {0.0, 0.1, 0.1, 0.2};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(v1100[i].text, texts1100[i]);
        EXPECT_NEAR(v1100[i].weight, weights1100[i], 1e-9);
    }
    // After a million the default turns round: "ett tusen" is free and the bare "tusen" costs 0.1.
    EXPECT_EQ(nb::number::cardinal_variants("1 001 000"),
              (V{{"en million ett tusen", 0.0}, {"en million tusen", 0.1}}));
    // Two thousand has no "ett" to choose, so the hundred alone gives two readings, not four.
    EXPECT_EQ(nb::number::cardinal_variants("2100"), (V{{"to tusen hundre", 0.0}, {"to tusen ett hundre", 0.1}}));
    EXPECT_EQ(nb::number::cardinal_variants("1000000"), (V{{"en million", 0.0}}));
    EXPECT_TRUE(nb::number::cardinal_variants("1a").empty());
}

TEST(NbNumbers, Ordinals) {
    // The last part takes the ordinal and what precedes it stays cardinal: 220 is "to hundre og"
    // plus "tjuende". Round values are not all covered: 100, 1000 and 1000000 have words, 200 and
    // 10000 give nullopt, as does 1001. The input must be bare digits, so the point in "5." is
    // refused.
    const std::pair<const char *, std::optional<std::string>> cases[] = {
        {"0", "nullte"},
        {"1", "første"},
        {"2", "andre"},
        {"12", "tolvte"},
        {"20", "tjuende"},
        {"21", "tjueførste"},
        {"99", "nittiniende"},
        {"100", "hundrede"},
        {"101", "hundre og første"},
        {"220", "to hundre og tjuende"},
        {"999", "ni hundre og nittiniende"},
        {"1000", "tusende"},
        {"1000000", "millionte"},
        {"200", std::nullopt},
        {"1001", std::nullopt},
        {"10000", std::nullopt},
        {"01", std::nullopt},
        {"", std::nullopt},
        {"5.", std::nullopt},
        {"99999999999", std::nullopt},
    };
    for (const auto & [digits, words] : cases) {
        EXPECT_EQ(nb::number::ordinal(digits), words) << digits;
    }
}

}  // namespace
