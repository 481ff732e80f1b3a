// Bulgarian number words, grouped numbers, decimals, the readings of numeric spans and
// ordinals.

#include "lang/bg/graph_utils.h"
#include "lang/bg/numeric.h"
#include "lang/bg/ordinal.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

namespace {

using namespace talvex_textnorm::lang::bg;

// The marker lets one table hold both readings and refusals, and keeps a missing reading apart
// from an empty one.
std::string or_none(const std::optional<std::string> & text) {
    return text ? *text : "<none>";
}

TEST(BgNumbers, CardinalsCrossEveryRule) {
    // The rows fix where "и" stands: before the last word only, so 120 is "сто и двадесет" but 121
    // is "сто двадесет и един". The same holds across groups: 1001000 has "и хиляда", while
    // 1001005 moves it to "хиляда и пет". The gender passed in reaches a final one or two, but the
    // count of thousands keeps its own: 21000 asked as neuter still has "една хиляди".
    const std::tuple<const char *, Gender, const char *> cases[] = {
        {"0", NEUTER, "нула"},
        {"7", NEUTER, "седем"},
        {"1", NEUTER, "едно"},
        {"1", MASCULINE, "един"},
        {"1", FEMININE, "една"},
        {"2", MASCULINE, "два"},
        {"2", FEMININE, "две"},
        {"11", NEUTER, "единадесет"},
        {"19", NEUTER, "деветнадесет"},
        {"20", NEUTER, "двадесет"},
        {"21", MASCULINE, "двадесет и един"},
        {"45", NEUTER, "четиридесет и пет"},
        {"100", NEUTER, "сто"},
        {"110", NEUTER, "сто и десет"},
        {"115", NEUTER, "сто и петнадесет"},
        {"121", MASCULINE, "сто двадесет и един"},
        {"200", NEUTER, "двеста"},
        {"300", NEUTER, "триста"},
        {"400", NEUTER, "четиристотин"},
        {"999", NEUTER, "деветстотин деветдесет и девет"},
        {"1000", NEUTER, "хиляда"},
        {"1001", MASCULINE, "хиляда и един"},
        {"1200", NEUTER, "хиляда и двеста"},
        {"1250", NEUTER, "хиляда двеста и петдесет"},
        {"2000", NEUTER, "две хиляди"},
        {"2024", NEUTER, "две хиляди двадесет и четири"},
        {"21000", NEUTER, "двадесет и една хиляди"},
        {"1000000", NEUTER, "един милион"},
        {"1000001", NEUTER, "един милион и едно"},
        {"1000020", NEUTER, "един милион и двадесет"},
        {"1000025", NEUTER, "един милион двадесет и пет"},
        {"1001000", NEUTER, "един милион и хиляда"},
        {"1001005", NEUTER, "един милион хиляда и пет"},
        {"2500000", NEUTER, "два милиона петстотин хиляди"},
        {"101000000", NEUTER, "сто и една милиона"},
        {"1000000000", NEUTER, "един милиард"},
        {"2000001000", NEUTER, "два милиарда и хиляда"},
        {"2000003000", NEUTER, "два милиарда три хиляди"},
        {"101000000000", NEUTER, "сто и една милиарда"},
        {"999999999999", NEUTER,
         "деветстотин деветдесет и девет милиарда деветстотин деветдесет и девет милиона деветстотин деветдесет и "
         "девет хиляди деветстотин деветдесет и девет"},
        // No reading: a billions count with a millions group of one, leading zeros, signs,
        // more than twelve digits, nothing.
        {"5001000000", NEUTER, "<none>"},
        {"1001000000", NEUTER, "<none>"},
        {"00", NEUTER, "<none>"},
        {"+5", NEUTER, "<none>"},
        {"1234567890123", NEUTER, "<none>"},
        {"", NEUTER, "<none>"},
    };
    for (const auto & [digits, gender, words] : cases) {
        // The message adds the gender as a number, since the same digits appear in several rows
        // with different genders.
        EXPECT_EQ(or_none(graph_utils::cardinal(digits, gender)), words) << digits << " " << int(gender);
    }
}

TEST(BgNumbers, SubThousandAppendsNothingForZero) {
    // The preset "x" tells appending nothing apart from clearing or overwriting the caller's text.
    std::string out = "x";
    graph_utils::sub_thousand(out, 0, NEUTER);
    EXPECT_EQ(out, "x");
    // The function appends, so the earlier text must be cleared before the next comparison.
    out.clear();
    graph_utils::sub_thousand(out, 120, NEUTER);
    EXPECT_EQ(out, "сто и двадесет");
}

TEST(BgNumbers, GroupedNumbersReadAsCardinals) {
    const std::pair<const char *, const char *> cases[] = {
        {"1 000", "хиляда"},
        {"1.000", "хиляда"},
        {"1\u00A0000", "хиляда"},
        {"12 345 678", "дванадесет милиона триста четиридесет и пет хиляди шестстотин седемдесет и осем"},
        {"1 000 000", "един милион"},
        {"1.250.000", "един милион двеста и петдесет хиляди"},
        {"1 000 000 000 000", "един трилион"},
        {"1.200.000.000", "един милиард двеста милиона"},
        {"21 000 000 000 000", "двадесет и един трилиона"},
        {"1 250 000 000 000 000", "един квадрилион двеста и петдесет трилиона"},
        {"12.000.000.000.000.005", "дванадесет квадрилиона и пет"},
        // "," is the decimal mark, never a thousands mark.
        {"1,000", "<none>"},
        {"1  000", "<none>"},
        {"1000,5", "<none>"},
        {"1 00", "<none>"},
        {"1 000 ", "<none>"},
    };
    for (const auto & [text, words] : cases) {
        EXPECT_EQ(or_none(numeric::number(text, NEUTER)), words) << text;
    }
}

TEST(BgNumbers, DecimalsAndDigits) {
    // The length and the zeros of the fraction choose its form. One or two digits are read as a
    // number without a denominator, and "1,05" says its zero first. "0,1234" names
    // ten-thousandths. "1,25001" ends in one, so its denominator is singular, "една стохилядна".
    // "2,00001" opens with zeros and is read digit by digit. Seven places have no reading. The
    // whole part may itself be grouped, as in "1.500,25".
    const std::pair<const char *, const char *> decimals[] = {
        {"3,5", "три цяло и пет"},
        {"1,05", "едно цяло и нула пет"},
        {"-2.25", "минус две цяло и двадесет и пет"},
        {"0,5", "нула цяло и пет"},
        {"0,1234", "нула цяло и хиляда двеста тридесет и четири десетохилядни"},
        {"2,00001", "две цяло и нула нула нула нула едно"},
        {"1,25001", "едно цяло и двадесет и пет хиляди и една стохилядна"},
        {"1 250,75", "хиляда двеста и петдесет цяло и седемдесет и пет"},
        {"1.500,25", "хиляда и петстотин цяло и двадесет и пет"},
        {"1,0000005", "<none>"},
        {"5.", "<none>"},
        // A grouped number is no decimal.
        {"1.500", "<none>"},
    };
    for (const auto & [text, words] : decimals) {
        EXPECT_EQ(or_none(numeric::decimal(text)), words) << text;
    }
    // Leading zeros are kept as words here, where the cardinal refuses them. One character that is
    // no digit, or an empty text, refuses the whole input.
    EXPECT_EQ(or_none(numeric::digits("007")), "нула нула седем");
    EXPECT_EQ(or_none(numeric::digits("12a")), "<none>");
    EXPECT_EQ(or_none(numeric::digits("")), "<none>");
}

TEST(BgNumbers, CardinalReadingsOfSpans) {
    // Prints readings in the same form as the costs expect, text first and then hundredths. Adding
    // 0.5 before the cast rounds to the nearest hundredth for costs that are not negative. An
    // expected empty string means that the span has no reading at all.
    const auto readings = [](const char * text) {
        std::string out;
        for (const Reading & r : numeric::cardinals(text)) {
            out += r.text + "@" + std::to_string(int(r.cost * 100 + 0.5)) + ";";
        }
        return out;
    };
    // Leading zeros switch from the cardinal to single digits, at 110 instead of the 120 that
    // plain "12" costs.
    EXPECT_EQ(readings("007"), "нула нула седем@110;");
    EXPECT_EQ(readings("12"), "дванадесет@120;");
    EXPECT_EQ(readings("3:1"), "три към едно@150;");
    EXPECT_EQ(readings("5 - 7"), "пет до седем@105;");
    EXPECT_EQ(readings("-5"), "минус пет@105;");
    EXPECT_EQ(readings("~5"), "около пет@105;");
    EXPECT_EQ(readings("\u00B15"), "плюс-минус пет@105;");
    EXPECT_EQ(readings("v2"), "версия две@100;");
    EXPECT_EQ(readings("v.1.2"), "версия едно точка две@100;");
    EXPECT_EQ(readings("1.2.3"), "едно точка две точка три@100;");
    // One point between numbers gives nothing here, while two points make a dotted number. A text
    // such as "2.25" is a matter for the decimal reader.
    EXPECT_EQ(readings("1.2"), "");
    // Grouped thousands are one number, not a dotted one.
    EXPECT_EQ(readings("1.200.300"), "един милион двеста хиляди и триста@120;");
    // Letters joined by a hyphen stay a whole word, while letters glued to a digit are spelled
    // apart, as in "CO2" below.
    EXPECT_EQ(readings("COVID-19"), "COVID деветнадесет@100;");
    EXPECT_EQ(readings("AB-12-CD"), "AB дванадесет CD@100;");
    EXPECT_EQ(readings("CVE-2024-12345"),
              "CVE две хиляди двадесет и четири дванадесет хиляди триста четиридесет и пет@100;");
    // Each run of digits is judged by itself: 2024 is a cardinal, while 001 in the same code is
    // read digit by digit because of its zeros.
    EXPECT_EQ(readings("SN-2024-001"), "SN две хиляди двадесет и четири нула нула едно@100;");
    // A sixth digit in the last run removes the reading, where the five digits of 12345 still have
    // one.
    EXPECT_EQ(readings("CVE-2024-123456"), "");
    EXPECT_EQ(readings("CO2"), "C O две@100;");
    EXPECT_EQ(readings(""), "");
}

TEST(BgNumbers, Ordinals) {
    // Only the last word turns into an ordinal and takes the gender; the words before it stay
    // cardinal, so 2024 in the feminine is "две хиляди двадесет и четвърта". The "и" stands where
    // the cardinal puts it: 120 has "сто и двадесети", 121 "сто двадесет и първи". Hundred loses a
    // vowel outside the masculine, "стотен" against "стотна". Input runs from 1 to 9999 in plain
    // digits; zero, a leading zero, a sign, a fifth digit and empty text give nothing.
    const std::tuple<const char *, Gender, const char *> cases[] = {
        {"1", MASCULINE, "първи"},
        {"1", FEMININE, "първа"},
        {"1", NEUTER, "първо"},
        {"4", MASCULINE, "четвърти"},
        {"11", MASCULINE, "единадесети"},
        {"20", FEMININE, "двадесета"},
        {"21", MASCULINE, "двадесет и първи"},
        {"100", MASCULINE, "стотен"},
        {"100", FEMININE, "стотна"},
        {"105", MASCULINE, "сто и пети"},
        {"120", MASCULINE, "сто и двадесети"},
        {"121", MASCULINE, "сто двадесет и първи"},
        {"200", NEUTER, "двестотно"},
        {"1000", MASCULINE, "хиляден"},
        {"1001", NEUTER, "хиляда и първо"},
        {"1100", MASCULINE, "хиляда и стотен"},
        {"1110", MASCULINE, "хиляда сто и десети"},
        {"1990", MASCULINE, "хиляда деветстотин и деветдесети"},
        {"2000", MASCULINE, "две хиляден"},
        {"2001", MASCULINE, "две хиляди и първи"},
        {"2024", FEMININE, "две хиляди двадесет и четвърта"},
        {"3000", FEMININE, "три хилядна"},
        {"9999", MASCULINE, "девет хиляди деветстотин деветдесет и девети"},
        {"0", MASCULINE, "<none>"},
        {"00", MASCULINE, "<none>"},
        {"012", MASCULINE, "<none>"},
        {"12345", MASCULINE, "<none>"},
        {"+1", MASCULINE, "<none>"},
        {"", MASCULINE, "<none>"},
    };
    for (const auto & [digits, gender, words] : cases) {
        EXPECT_EQ(or_none(ordinal::ordinal(digits, gender)), words) << digits << " " << int(gender);
    }
}

}  // namespace
