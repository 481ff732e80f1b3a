// Danish number words across every rule (teens, vigesimal tens, hundreds, tusind, the
// large scales and the "en"/"et" forms), grouped numbers, digit readings, ordinals,
// decimals with their alternatives, and the readings of a number span.

#include "lang/da/graph_utils.h"
#include "lang/da/numeric.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace da = talvex_textnorm::lang::da;
namespace numeric = talvex_textnorm::lang::da::numeric;

namespace {

using Words = std::optional<std::string>;

// Million and the larger scales take "en" for one, while a final 1 stays "et": 1000000 is "en
// million" but 1000001 is "en million et". The million row 101000000 shows the same gender inside
// a compound count, "hundrede og en millioner". "og" joins a remainder below one hundred to a
// hundred or a thousand, so 1001 has it and 1100, "tusind hundrede", does not.
TEST(DaNumbers, CardinalWordsCrossEveryRule) {
    const std::pair<const char *, const char *> cases[] = {
        {"0", "nul"},
        {"1", "et"},
        {"7", "syv"},
        {"10", "ti"},
        {"13", "tretten"},
        {"19", "nitten"},
        {"20", "tyve"},
        {"21", "enogtyve"},
        {"30", "tredive"},
        {"45", "femogfyrre"},
        {"54", "fireoghalvtreds"},
        {"67", "syvogtres"},
        {"72", "tooghalvfjerds"},
        {"88", "otteogfirs"},
        {"99", "nioghalvfems"},
        {"100", "hundrede"},
        {"101", "hundrede og et"},
        {"121", "hundrede og enogtyve"},
        {"200", "tohundrede"},
        {"999", "nihundrede og nioghalvfems"},
        {"1000", "tusind"},
        {"1001", "tusind og et"},
        {"1100", "tusind hundrede"},
        {"1999", "tusind nihundrede og nioghalvfems"},
        {"2000", "to tusind"},
        {"2025", "to tusind og femogtyve"},
        {"21000", "enogtyve tusind"},
        {"101000", "hundrede og et tusind"},
        {"1000000", "en million"},
        {"1000001", "en million et"},
        {"1000005", "en million fem"},
        {"2500000", "to millioner femhundrede tusind"},
        {"101000000", "hundrede og en millioner"},
        {"1000000000", "en milliard"},
        {"3000000000", "tre milliarder"},
        {"1000000000000", "en billion"},
        {"999999999999999",
         "nihundrede og nioghalvfems billioner nihundrede og nioghalvfems milliarder nihundrede og nioghalvfems "
         "millioner nihundrede og nioghalvfems tusind nihundrede og nioghalvfems"},
    };
    for (const auto & [digits, words] : cases) {
        // The "<" already in the string proves that append_integer adds at the end; an
        // implementation that assigned its result would lose the mark and fail the comparison
        // below.
        std::string out = "<";
        EXPECT_TRUE(da::append_integer(out, digits, false)) << digits;
        EXPECT_EQ(out, std::string("<") + words) << digits;
    }
}

// The last argument asks for the common gender. append_integer applies it to a bare 1 and keeps
// "hundrede og et" for 101, while write_under_thousand carries it into the final one of 101. That
// second form is the one needed before "millioner".
TEST(DaNumbers, GenderMattersOnlyForOne) {
    std::string out;
    ASSERT_TRUE(da::append_integer(out, "1", true));
    EXPECT_EQ(out, "en");
    // The writers append, so without this the next phrase would follow "en" in the same string.
    out.clear();
    ASSERT_TRUE(da::append_integer(out, "101", true));
    EXPECT_EQ(out, "hundrede og et");
    out.clear();
    da::write_under_thousand(out, 101, true);
    EXPECT_EQ(out, "hundrede og en");
}

// Leading zeros, signs and grouping marks are refused here; grouped text goes through
// numeric::number instead. Sixteen digits are too many, whereas the fifteen nines of the cardinal
// table still read. "12a" fails at its last character, so the check on "x" also shows that the
// words for 12 are not left behind on failure.
TEST(DaNumbers, RefusesWhatIsNoPlainNumberAndLeavesTheOutput) {
    for (const char * text : {"", "00", "01", "+5", "-5", "1,000", "1234567890123456", "12a"}) {
        std::string out = "x";
        EXPECT_FALSE(da::append_integer(out, text, false)) << text;
        EXPECT_EQ(out, "x") << text;
    }
}

TEST(DaNumbers, GroupedNumbersReadAsTheirValue) {
    // A grouped number opens with one to three digits and no leading zero, then has groups of
    // three with the same separator throughout. "1.000 000" mixes two separators, "1234.567" opens
    // with four digits and "1.000." ends on a separator. Sixteen digits are read when grouped, as
    // the billiard row shows, but not when written together.
    const std::pair<const char *, Words> cases[] = {
        {"1.000.000", "en million"},
        {"1 000 000", "en million"},
        {"12.500", "tolv tusind femhundrede"},
        {"1.000", "tusind"},
        {"1 000", "tusind"},
        {"007", std::nullopt},
        {"0.500", std::nullopt},
        {"1.000 000", std::nullopt},
        {"1.000.", std::nullopt},
        {"1234.567", std::nullopt},
        {"1.250.000.000.000.000", "en billiard tohundrede og halvtreds billioner"},
        {"1234567890123456", std::nullopt},
    };
    for (const auto & [text, words] : cases) {
        EXPECT_EQ(numeric::number(text, false), words) << text;
    }
}

// A single character that is no digit makes the whole reading fail, so "1a" gives nullopt and not
// "et". Leading zeros are spoken, unlike in a cardinal, where "01" is refused.
TEST(DaNumbers, DigitsOneByOne) {
    EXPECT_EQ(numeric::digits("2024"), Words("to nul to fire"));
    EXPECT_EQ(numeric::digits("01"), Words("nul et"));
    EXPECT_EQ(numeric::digits(""), Words(""));
    EXPECT_EQ(numeric::digits("1a"), std::nullopt);
}

// The ordinal ending goes on the last part and the rest stays cardinal: 221 is "tohundrede og
// enogtyvende", 1100 "tusind hundredede". High tens take their long form, so 89 turns from "firs"
// to "firsindstyvende". Zero and one million lie outside the accepted range, whose top, 999999, is
// in the table.
TEST(DaNumbers, Ordinals) {
    const std::pair<const char *, Words> cases[] = {
        {"1", "første"},
        {"2", "anden"},
        {"11", "ellevte"},
        {"21", "enogtyvende"},
        {"42", "toogfyrrende"},
        {"89", "niogfirsindstyvende"},
        {"100", "hundredede"},
        {"101", "hundrede og første"},
        {"221", "tohundrede og enogtyvende"},
        {"1000", "tusinde"},
        {"1001", "tusind og første"},
        {"1100", "tusind hundredede"},
        {"2000", "to tusinde"},
        {"2205", "to tusind tohundrede og femte"},
        {"999999", "nihundrede og nioghalvfems tusind nihundrede og nioghalvfemsindstyvende"},
        {"0", std::nullopt},
        {"01", std::nullopt},
        {"+1", std::nullopt},
        {"1000000", std::nullopt},
    };
    for (const auto & [text, words] : cases) {
        EXPECT_EQ(numeric::ordinal(text), words) << text;
    }
}

TEST(DaNumbers, Decimals) {
    // Two decimals that form a round ten read as one number, so "2,10" ends in "ti". A digit one
    // after the comma is "en" in "3,14" but "et" in the three decimals of "0,125". A full stop as
    // decimal mark costs 0.5. "1.000" is left to the grouped reading, yet "1.001" still gets a
    // decimal one at that cost.
    const std::pair<const char *, std::optional<std::pair<std::string, double>>> cases[] = {
        {"3,14", std::make_pair("tre komma en fire", 0.0)},
        {"3,5", std::make_pair("tre komma fem", 0.0)},
        {"1,25", std::make_pair("en komma to fem", 0.0)},
        {"2,10", std::make_pair("to komma ti", 0.0)},
        {"2,05", std::make_pair("to komma nul fem", 0.0)},
        {"0,125", std::make_pair("nul komma et to fem", 0.0)},
        {"-1,5", std::make_pair("minus en komma fem", 0.0)},
        {"1.5", std::make_pair("en komma fem", 0.5)},
        {"1 000,5", std::make_pair("tusind komma fem", 0.0)},
        {"1.001", std::make_pair("en komma nul nul et", 0.5)},
        {"5,", std::nullopt},
        {",5", std::nullopt},
        {"1.000", std::nullopt},
    };
    for (const auto & [text, expected] : cases) {
        const std::optional<da::Scored> reading = numeric::decimal(text);
        // This has to be an ASSERT: after a mismatch the body below would dereference an empty
        // optional. It also ends the test, so later rows do not run.
        ASSERT_EQ(reading.has_value(), expected.has_value()) << text;
        if (expected) {
            EXPECT_EQ(reading->words, expected->first) << text;
            EXPECT_DOUBLE_EQ(reading->cost, expected->second) << text;
        }
    }
}

TEST(DaNumbers, DecimalAlternativesAndTheirCount) {
    // For "3,14" the list leaves out "tre komma en fire", which numeric::decimal returns, but for
    // "3,5" it repeats that function's phrase.
    const std::pair<const char *, std::vector<std::string>> cases[] = {
        {"3,14", {"tre komma et fire", "tre komma fjorten"}},
        {"3,5", {"tre komma fem"}},
        {"2,05", {"to komma nul fem"}},
        {"2,1234", {"to komma et to tre fire"}},
    };
    for (const auto & [text, expected] : cases) {
        std::vector<std::string> words;
        for (const da::Scored & s : numeric::decimal_alternatives(text)) {
            words.push_back(s.words);
        }
        EXPECT_EQ(words, expected) << text;
    }
    // The counts fit one reading from decimal plus the alternatives, even when the words are
    // equal: "3,14" gives 1 + 2 = 3 and "3,5" gives 1 + 1 = 2. A decimal point or a leading zero
    // gives no count.
    const std::pair<const char *, std::optional<size_t>> counts[] = {
        {"3,14", 3}, {"3,5", 2}, {"3,05", 2}, {"3,1415", 2}, {"0,5", 2}, {"03,5", std::nullopt}, {"3.5", std::nullopt},
    };
    for (const auto & [text, count] : counts) {
        EXPECT_EQ(numeric::simple_decimal_count(text), count) << text;
    }
}

TEST(DaNumbers, CardinalReadingsOfASpan) {
    using List = std::vector<std::pair<std::string, double>>;
    // Blanks choose the meaning of a slash: "1 / 2" is a division and "1/2" has no reading here.
    // The kind of dash matters too: a hyphen gives three readings, an en dash two, an em dash just
    // "til". Readings are not sorted by cost, and duplicates stay, as in "007".
    const std::pair<const char *, List> cases[] = {
        {"5", {{"fem", 0.0}}},
        {"12", {{"tolv", 0.0}, {"et to", 1.5}}},
        {"-12", {{"minus tolv", 0.0}}},
        {"~20", {{"cirka tyve", 0.0}}},
        {"007", {{"nul nul syv", 1.5}, {"nul nul syv", 1.5}}},
        {"0012", {{"nul nul et to", 1.5}, {"nul nul tolv", 1.5}}},
        {"x^2", {{"x i anden", 0.05}}},
        {"2^10", {{"to i tiende", 0.05}}},
        {"x^11", {}},
        {"m^2", {}},
        {"2 + 3 = 5", {{"to plus tre er lig med fem", 0.05}}},
        {"6 / 2 = 3", {{"seks divideret med to er lig med tre", 0.05}}},
        {"1 / 2", {{"et divideret med to", 0.05}}},
        {"1/2", {}},
        {"10-20", {{"ti tyve", 0.0}, {"ti til tyve", 0.1}, {"ti minus tyve", 0.05}}},
        {"1\u20132", {{"et to", 0.0}, {"et til to", 0.1}}},
        {"1\u20142", {{"et til to", 0.1}}},
        {"1:2", {{"en til to", 0.05}}},
        {"1.2.3", {{"et punktum to punktum tre", 0.0}}},
        {"5G", {{"fem G", 0.0}}},
        {"CO2", {{"CO to", 0.0}}},
        {"Co2", {}},
    };
    for (const auto & [text, expected] : cases) {
        List got;
        for (const da::Scored & s : numeric::cardinal(text)) {
            got.emplace_back(s.words, s.cost);
        }
        // Order, words and costs are compared at once, and the costs with plain equality of
        // doubles. A cost computed by a sum that rounds differently from the literal would fail
        // here, unlike under EXPECT_DOUBLE_EQ.
        EXPECT_EQ(got, expected) << text;
    }
}

}  // namespace
