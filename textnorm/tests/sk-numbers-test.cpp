// Slovak number words, numeric readings, ordinals and fractions, each read in both phases.

#include "lang/sk/number.h"
#include "lang/sk/numeric.h"
#include "lang/sk/ordfrac.h"
#include "sk-phases.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

namespace sk = talvex_textnorm::lang::sk;
using sk_test::both_phases;
using sk_test::show;

using sk_test::check;
using sk_test::NONE;

// Each expected reading follows from the number rules: teens, tens joined to units,
// hundreds with a blank, the thousand word joined or spaced by its count, and the forms
// of million and thousand million after one, two to four and five on.
TEST(SkNumberWords, CardinalsCrossEveryRule) {
    // The limits are in the last rows: twelve digits are the longest number read, and empty text,
    // leading zeros, a sign or a letter give no reading. Compare 20000, "dvadsaťtisíc" in one
    // word, with 21000, "dvadsaťjeden tisíc" in two.
    check(
        {
            {"0", "nula"},
            {"1", "jeden"},
            {"2", "dva"},
            {"9", "deväť"},
            {"10", "desať"},
            {"11", "jedenásť"},
            {"14", "štrnásť"},
            {"15", "pätnásť"},
            {"19", "devätnásť"},
            {"20", "dvadsať"},
            {"21", "dvadsaťjeden"},
            {"45", "štyridsaťpäť"},
            {"50", "päťdesiat"},
            {"99", "deväťdesiatdeväť"},
            {"100", "sto"},
            {"101", "sto jeden"},
            {"200", "dvesto"},
            {"221", "dvesto dvadsaťjeden"},
            {"999", "deväťsto deväťdesiatdeväť"},
            {"1000", "tisíc"},
            {"1001", "tisíc jeden"},
            {"2000", "dvetisíc"},
            {"3000", "tritisíc"},
            {"5000", "päťtisíc"},
            {"10000", "desaťtisíc"},
            {"20000", "dvadsaťtisíc"},
            {"21000", "dvadsaťjeden tisíc"},
            {"100000", "sto tisíc"},
            {"2024", "dvetisíc dvadsaťštyri"},
            {"999999", "deväťsto deväťdesiatdeväť tisíc deväťsto deväťdesiatdeväť"},
            {"1000000", "jeden milión"},
            {"1000001", "jeden milión jeden"},
            {"2000000", "dva milióny"},
            {"3000000", "tri milióny"},
            {"5000000", "päť miliónov"},
            {"21000000", "dvadsaťjeden miliónov"},
            {"1234567", "jeden milión dvesto tridsaťštyri tisíc päťsto šesťdesiatsedem"},
            {"1000000000", "jedna miliarda"},
            {"2000000000", "dve miliardy"},
            {"4000000000", "štyri miliardy"},
            {"5000000000", "päť miliárd"},
            {"999999999999",
             "deväťsto deväťdesiatdeväť miliárd deväťsto deväťdesiatdeväť miliónov deväťsto deväťdesiatdeväť tisíc "
             "deväťsto deväťdesiatdeväť"},
            {"", NONE},
            {"00", NONE},
            {"007", NONE},
            {"1000000000000", NONE},
            {"4a", NONE},
            {"-5", NONE},
        },
        sk::number::positive);
}

TEST(SkNumberWords, GroupsOfThreeDigits) {
    // The first group has one to three digits and the others exactly three, so "1 00" and "1000
    // 000" fail, and so does a number without a separator. Groups reach past the twelve digits of
    // positive: sixteen digits give "jedna biliarda", nineteen give nothing. The separators passed
    // in are the blank, the no-break and narrow no-break space, and the period.
    check(
        {
            {"1 000", "tisíc"},
            {"12 345 678", "dvanásť miliónov tristo štyridsaťpäť tisíc šesťsto sedemdesiatosem"},
            {"1 00", NONE},
            {"1000 000", NONE},
            {"1000", NONE},
            {"1 000 000 000 000", "jeden bilión"},
            {"2 500 000 000 000", "dva bilióny päťsto miliárd"},
            {"1 250 000 000 000 000", "jedna biliarda dvesto päťdesiat biliónov"},
            {"2 000 000 000 000 000", "dve biliardy"},
            {"5 000 001 000 000 000", "päť biliárd jedna miliarda"},
            {"1 000 000 000 000 000 000", NONE},
        },
        [](const char * text) { return sk::number::grouped(text, U" \u00A0\u202F."); });
}

TEST(SkNumeric, PlainDigitsAndDecimals) {
    // Unlike positive, this takes a minus and drops leading zeros, so "007" is "sedem", but zeros
    // alone give nothing.
    check(
        {
            {"-5", "mínus päť"},
            {"007", "sedem"},
            {"000", NONE},
            {"00", NONE},
            {"1 000 000", "jeden milión"},
            {"1.000", "tisíc"},
        },
        sk::numeric::plain);
    // Digit by digit the leading zero is said, so 0412 does not become 412.
    check({{"0412", "nula štyri jeden dva"}, {"04a", NONE}, {"", NONE}}, sk::numeric::digits);
    // The number of decimal digits names the fraction: one gives tenths, two hundredths, six
    // millionths, and seven are refused. Zeros after the comma only set the place: 1,0123 is "sto
    // dvadsaťtri desaťtisícin". The whole part agrees with its word, as in "jedna celá", "dve
    // celé", "nula celých". "1,1234" is refused although "1,0123" is read.
    check(
        {
            {"1,5", "jedna celá päť desatín"},
            {"2,25", "dve celé dvadsaťpäť stotín"},
            {"0,1", "nula celých jedna desatina"},
            {"3,2", "tri celé dve desatiny"},
            {"12,3", "dvanásť celých tri desatiny"},
            {"1,0", "jedna celá nula"},
            {"1,00", "jedna celá nula"},
            {"1,0123", "jedna celá sto dvadsaťtri desaťtisícin"},
            {"0,00042", "nula celých štyridsaťdva stotisícin"},
            {"0,000042", "nula celých štyridsaťdva milióntin"},
            {"0,0000042", NONE},
            {"1,1234", NONE},
            {"1234567890,5", NONE},
            // blanks group the thousands of the whole part
            {"15 234,56", "pätnásťtisíc dvesto tridsaťštyri celých päťdesiatšesť stotín"},
            {"1 234 567,5", "jeden milión dvesto tridsaťštyri tisíc päťsto šesťdesiatsedem celých päť desatín"},
            {"1 23,5", NONE},
            {"1 234.5", NONE},
            {"5 mil.", "päť miliónov"},
            {"5 mld", "päť miliárd"},
            // the scale agrees with its count
            {"3 milióny", "tri milióny"},
            {"2 milióny", "dva milióny"},
            {"1 mil.", "jeden milión"},
            {"21 miliónov", "dvadsaťjeden miliónov"},
            {"2 mld.", "dve miliardy"},
            {"3 miliardy", "tri miliardy"},
            {"1,5 mld.", "jedna celá päť desatín miliardy"},
            {"-1,5", "mínus jedna celá päť desatín"},
            {"12", NONE},
            // A period between groups of three digits writes thousands, not decimals.
            {"1.500", NONE},
            {"1.50", "jedna celá päťdesiat stotín"},
        },
        sk::numeric::decimal);
}

TEST(SkNumeric, CardinalFormsInOrderWithTheirCosts) {
    // One form is expected for each text that has a number, with its exact cost. The colon has
    // three readings: "päť tri" for 5:3, "jedna ku stu" for 1:100 and the spoken "dvojbodka" for
    // 3:250.
    const std::vector<std::pair<const char *, std::vector<std::pair<double, std::string>>>> rows = {
        {"5-10", {{2.19, "päť až desať"}}},
        {"1, 2, 3", {{2.2, "jeden, dva, tri"}}},
        {"A-5", {{2.26, "A päť"}}},
        {"5x", {{2.26, "päť x"}}},
        {"~5", {{2.16, "približne päť"}}},
        {"±5", {{2.16, "plus-mínus päť"}}},
        {"5:3", {{1.11, "päť tri"}}},
        {"1:100", {{1.11, "jedna ku stu"}}},
        {"3:250", {{1.11, "tri dvojbodka dvesto päťdesiat"}}},
        {"105:98", {{1.11, "sto päť deväťdesiatosem"}}},
        {"3-0", {{2.19, "tri nula"}}},
        {"12", {{2.21, "dvanásť"}}},
        {"5-A-6", {{2.26, "päť A šesť"}}},
        {"pes", {}},
    };
    for (const auto & [text, expected] : rows) {
        std::vector<std::pair<double, std::string>> found;
        // While building, the callback gets the cost and the words as an rvalue, which is moved
        // into the list.
        sk::numeric::cardinal_forms(text, [&found](double cost, std::string && words) {
            found.emplace_back(cost, std::move(words));
        });
        EXPECT_EQ(found, expected) << text;
        std::vector<double> emitted;
        {
            // The enumerating call passes costs alone; they must come in the same number and
            // order, since a reading is picked by its position.
            sk::Restore off;
            sk::numeric::cardinal_each(text, [&emitted](double cost) { emitted.push_back(cost); });
        }
        // Without this stop the loop could run past the end of expected.
        ASSERT_EQ(emitted.size(), expected.size()) << text;
        for (size_t i = 0; i < emitted.size(); ++i) {
            EXPECT_EQ(emitted[i], expected[i].first) << text;
        }
    }
}

TEST(SkOrdinals, PeriodAndHyphenatedForms) {
    // A point or a hyphenated ending marks the ordinal; a bare "1" is none. Both parts of a
    // compound are inflected, "osemdesiatom štvrtom", and 84-tom and 84-om agree. "101." is one
    // word, "stoprvý". Leading zeros, or an ending that does not fit as in "7-my", give no
    // reading.
    check(
        {
            {"1.", "prvý"},
            {"16.", "šestnásty"},
            {"20.", "dvadsiaty"},
            {"21.", "dvadsiaty prvý"},
            {"99.", "deväťdesiaty deviaty"},
            {"100.", "stý"},
            {"300.", "tristý"},
            {"1000.", "tisíci"},
            {"0.", "nultý"},
            {"00.", NONE},
            {"05.", NONE},
            {".", NONE},
            {"", NONE},
            {"101.", "stoprvý"},
            {"2000.", NONE},
            {"1", NONE},
            {"1.a", NONE},
            {"2-ho", "druhého"},
            {"1-vá", "prvá"},
            {"3-tia", "tretia"},
            {"84-tom", "osemdesiatom štvrtom"},
            {"84-om", "osemdesiatom štvrtom"},
            {"1950-te", "tisíc deväťsto päťdesiate"},
            {"7-my", NONE},
        },
        sk::ordfrac::ordinal);
}

TEST(SkOrdinals, CompoundTensAloneAreLeftUnbuiltWhileEnumerating) {
    // The guard lives to the end of the test, so the calls below are made while enumerating.
    sk::Restore off;
    // Empty text is still an accepted reading; a refused one would show the NONE marker instead.
    EXPECT_EQ(show(sk::ordfrac::ordinal("21.")), "");
    // A fixed word may come out in this phase too, which is why both_phases compares the two texts
    // only when the first is not empty.
    EXPECT_EQ(show(sk::ordfrac::ordinal("3.")), "tretí");
    EXPECT_EQ(show(sk::number::positive("45")), "");
}

TEST(SkFractions, CharactersSlashesAndWholeNumbers) {
    // A half after a whole number is "a pol", while "1 ¾" goes through "celá". The whole number
    // may not be zero, start with a zero or reach 1000, so "0 ½", "05 ½" and "1000 ½" fail, and
    // "31/2" is not taken as three and a half. The hyphen and the minus sign U+2212 both read
    // "mínus".
    check(
        {
            {"½", "jedna polovica"},
            {"-½", "mínus jedna polovica"},
            {"−½", "mínus jedna polovica"},
            {"1/2", "jedna polovica"},
            {"21/100", "dvadsaťjeden stotín"},
            {"1/100", "jedna stotina"},
            {"1/1000", "jedna tisícina"},
            // a whole and a half is said "a pol"
            {"2 ½", "dva a pol"},
            {"2½", "dva a pol"},
            {"1 1/2", "jeden a pol"},
            {"4 1/2", "štyri a pol"},
            {"5 ½", "päť a pol"},
            {"1 ¾", "jedna celá tri štvrtiny"},
            {"-3 ⅛", "mínus tri celé jedna osmina"},
            {"31/2", NONE},
            {"0 ½", NONE},
            {"1000 ½", NONE},
            {"05 ½", NONE},
            {"3/7", NONE},
        },
        sk::ordfrac::fraction);
}

}  // namespace
