// Russian number words and the agreement of counts with nouns, against readings derived
// by hand from the rules of the language.

#include "lang/ru/money.h"
#include "lang/ru/number.h"
#include "lang/ru/units.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace talvex_textnorm::lang::ru;

// Compares spelled Russian cardinals, ordinals and counted nouns with literal strings, then checks
// the noun tables that the counts draw on. The first four tests loop over local rows, and because
// those loops use EXPECT, one wrong row does not hide the others. Nouns come from units::find as
// pointers into a table and go by reference to money::counted or units::agree, so they are
// asserted before use. The tests share no state and can run in any order.
TEST(RuNumberWords, CardinalsCrossEveryRule) {
    struct Case {
        uint64_t    n;
        // The flags are independent and combine. For 22, feminine alone gives "двадцать две",
        // while adding genitive gives "двадцати двух", where gender no longer shows; 31 with both
        // flags still ends in the feminine "одной".
        bool        feminine, genitive;
        const char *words;
    };
    // The feminine flag reaches only the last group. Thousands are feminine by themselves, so 1000
    // is "одна тысяча" even with the flag off, and 1000000 is "один миллион". The scale noun
    // follows the end of its own group: 21000 takes "тысяча", 11000 takes "тысяч". Groups of zeros
    // are silent, so 999000000000000001 goes from the quadrillions straight to "одной".
    const Case cases[] = {
        {0, false, false, "ноль"},
        {0, false, true, "нуля"},
        {7, false, false, "семь"},
        {10, false, false, "десять"},
        {15, false, false, "пятнадцать"},
        {19, false, true, "девятнадцати"},
        {40, false, true, "сорока"},
        {90, false, true, "девяноста"},
        {21, true, false, "двадцать одна"},
        {22, true, false, "двадцать две"},
        {22, true, true, "двадцати двух"},
        {31, true, true, "тридцати одной"},
        {100, false, false, "сто"},
        {200, false, true, "двухсот"},
        {999, false, false, "девятьсот девяносто девять"},
        {1000, false, false, "одна тысяча"},
        {2000, true, false, "две тысячи"},
        {5000, false, false, "пять тысяч"},
        {11000, false, false, "одиннадцать тысяч"},
        {21000, false, false, "двадцать одна тысяча"},
        {1000000, false, false, "один миллион"},
        {1000000, false, true, "одного миллиона"},
        {5000000, false, true, "пяти миллионов"},
        {3000000, false, false, "три миллиона"},
        {1000000000, false, false, "один миллиард"},
        {2000000000, false, true, "двух миллиардов"},
        {1000000000000, false, false, "один триллион"},
        {3200000000000, false, true, "трех триллионов двухсот миллиардов"},
        {1250000000000000, false, false, "один квадриллион двести пятьдесят триллионов"},
        {999000000000000001, true, true, "девятисот девяноста девяти квадриллионов одной"},
        {1234567, false, false, "один миллион двести тридцать четыре тысячи пятьсот шестьдесят семь"},
        {112014, false, true, "ста двенадцати тысяч четырнадцати"},
    };
    for (const Case & c : cases) {
        EXPECT_EQ(number::cardinal(c.n, c.feminine, c.genitive), c.words) << c.n;
    }
}

TEST(RuNumberWords, CardinalsInTheDativeAndPrepositional) {
    using number::Case;
    // Named Row because the using declaration above already brings in Case for the grammatical
    // case, and a second type of that name in this scope would not compile.
    struct Row {
        uint64_t n;
        bool feminine;
        Case grammatical_case;
        const char * words;
    };
    // Every word of a number declines, not just the last: 1234 in the prepositional is "одной
    // тысяче двухстах тридцати четырех". Masculine one separates the two cases ("одному",
    // "одном"), while feminine one is "одной" in both. The last two rows reach the genitive and
    // nominative through the same enum.
    const Row cases[] = {
        {0, false, Case::Dative, "нулю"},
        {0, false, Case::Prepositional, "нуле"},
        {1, false, Case::Dative, "одному"},
        {1, true, Case::Dative, "одной"},
        {1, false, Case::Prepositional, "одном"},
        {1, true, Case::Prepositional, "одной"},
        {2, false, Case::Dative, "двум"},
        {4, false, Case::Prepositional, "четырех"},
        {14, false, Case::Dative, "четырнадцати"},
        {40, false, Case::Dative, "сорока"},
        {21, false, Case::Prepositional, "двадцати одном"},
        {200, false, Case::Dative, "двумстам"},
        {300, false, Case::Prepositional, "трехстах"},
        {1000, false, Case::Dative, "одной тысяче"},
        {5000, false, Case::Prepositional, "пяти тысячах"},
        {11000, false, Case::Dative, "одиннадцати тысячам"},
        {2000000, false, Case::Dative, "двум миллионам"},
        {1000000, false, Case::Prepositional, "одном миллионе"},
        {1000000000, false, Case::Dative, "одному миллиарду"},
        {1234, false, Case::Prepositional, "одной тысяче двухстах тридцати четырех"},
        {2, false, Case::Genitive, "двух"},
        {2, true, Case::Nominative, "две"},
    };
    for (const Row & c : cases) {
        EXPECT_EQ(number::cardinal(c.n, c.feminine, c.grammatical_case), c.words) << c.n;
    }
}

TEST(RuNumberWords, OrdinalsByStemClassAndForm) {
    struct Case {
        uint64_t    n;
        // An index into the inflected forms. By the rows, 0 is the masculine dictionary form, 1
        // the feminine, 2 the neuter and 3 the plural, so renumbering the forms breaks this table.
        unsigned    form;
        const char *words;
    };
    // Only the last word is ordinal and the words before it stay cardinal: 2020 in form 4 is "две
    // тысячи двадцатого". When the number ends in whole zero groups, the last spoken group fuses
    // with its scale, so 2500000 splits into "два миллиона" and "пятисоттысячный". A leading one
    // is dropped, giving "тысяча первый" for 1001 where the cardinal has "одна тысяча".
    const Case cases[] = {
        {0, 0, "нулевой"},
        {1, 0, "первый"},
        {2, 0, "второй"},
        {3, 0, "третий"},
        {3, 4, "третьего"},
        {3, 11, "третью"},
        {4, 1, "четвертая"},
        {7, 2, "седьмое"},
        {12, 5, "двенадцатой"},
        {40, 0, "сороковой"},
        {90, 3, "девяностые"},
        {100, 0, "сотый"},
        {300, 0, "трехсотый"},
        {1000, 0, "тысячный"},
        {1001, 0, "тысяча первый"},
        {2001, 0, "две тысячи первый"},
        {1000000, 0, "миллионный"},
        {100000, 0, "стотысячный"},
        {40000, 0, "сорокатысячный"},
        {90000, 0, "девяностотысячный"},
        {21000, 0, "двадцатиоднотысячный"},
        {2500000, 0, "два миллиона пятисоттысячный"},
        {2000000000, 0, "двухмиллиардный"},
        {2020, 4, "две тысячи двадцатого"},
        {1000000000000, 0, "триллионный"},
        {1000000001000, 0, "триллион тысячный"},
        {1990, 3, "тысяча девятьсот девяностые"},
        {25, 9, "двадцать пятых"},
        {2000000000000000, 0, "двухквадриллионный"},
    };
    for (const Case & c : cases) {
        EXPECT_EQ(number::ordinal(c.n, c.form), c.words) << c.n << " form " << c.form;
    }
    // Zero and one add no prefix, which matches 1000 being plain "тысячный" above.
    EXPECT_EQ(number::fused_prefix(0), "");
    EXPECT_EQ(number::fused_prefix(1), "");
    // The parts join without blanks and "сто" keeps its basic form, unlike the genitive cardinal,
    // which has "ста".
    EXPECT_EQ(number::fused_prefix(111), "стоодиннадцати");
}

TEST(RuNumberWords, CountsAgreeWithTheNoun) {
    // The three nouns are masculine, feminine and neuter, so each row checks all genders of one
    // and two. The last noun never changes its form, which leaves the number word alone to show
    // agreement.
    const units::Noun * rouble = units::find(units::major_currencies(), "руб.");
    const units::Noun * kopeck = units::find(units::minor_written_currencies(), "коп.");
    const units::Noun * permille = units::find(units::unit_nouns(), "‰");
    // A failed lookup must end the test here, since the loop below dereferences all three
    // pointers.
    ASSERT_TRUE(rouble && kopeck && permille);
    struct Case {
        uint64_t    n;
        const char *rouble, *kopeck, *permille;
    };
    // The last two digits decide before the last one does: 21 takes "рубль" and 22 "рубля", but 11
    // and 112 take "рублей" although they end in 1 and 2.
    const Case cases[] = {
        {0, "ноль рублей", "ноль копеек", "ноль промилле"},
        {1, "один рубль", "одна копейка", "одно промилле"},
        {2, "два рубля", "две копейки", "два промилле"},
        {5, "пять рублей", "пять копеек", "пять промилле"},
        {11, "одиннадцать рублей", "одиннадцать копеек", "одиннадцать промилле"},
        {14, "четырнадцать рублей", "четырнадцать копеек", "четырнадцать промилле"},
        {21, "двадцать один рубль", "двадцать одна копейка", "двадцать одно промилле"},
        {22, "двадцать два рубля", "двадцать две копейки", "двадцать два промилле"},
        {112, "сто двенадцать рублей", "сто двенадцать копеек", "сто двенадцать промилле"},
    };
    for (const Case & c : cases) {
        EXPECT_EQ(money::counted(c.n, *rouble), c.rouble);
        EXPECT_EQ(money::counted(c.n, *kopeck), c.kopeck);
        EXPECT_EQ(money::counted(c.n, *permille), c.permille);
    }
    const units::Noun * thousand = units::find(units::quantity_nouns(), "тыс.");
    const units::Noun * million = units::find(units::quantity_nouns(), "млн");
    // The count arrives already spelled, and its word for one is changed to the gender of the
    // noun: "одного" becomes "одной" before the feminine thousand.
    EXPECT_EQ(units::agree("одного", units::Form::Genitive, *thousand), "одной тысячи");
    EXPECT_EQ(units::agree("одного", units::Form::Genitive, *million), "одного миллиона");
    // "одиннадцать" merely begins like the word for one and must stay whole. The noun takes the
    // form asked for, whatever the count says.
    EXPECT_EQ(units::agree("одиннадцать", units::Form::One, *thousand), "одиннадцать тысяча");
    // The joining blank is written even when the count is empty.
    EXPECT_EQ(units::agree("", units::Form::Many, *thousand), " тысяч");
}

TEST(RuVocabulary, TablesHoldEveryRowWithItsForms) {
    // The sizes are exact, so adding or removing a table row means changing the number here as
    // well.
    EXPECT_EQ(units::major_currencies().size(), 94u);
    EXPECT_EQ(units::minor_currencies().size(), 62u);
    EXPECT_EQ(units::unit_nouns().size(), 413u);
    const units::Noun * usa = units::find(units::major_currencies(), "долл. США");
    ASSERT_NE(usa, nullptr);
    EXPECT_EQ(usa->form(units::Form::One), "доллар сэ ш а");
    EXPECT_NE(units::find(units::major_currencies(), "долл."), usa);
    const units::Noun * mile = units::find(units::unit_nouns(), "mi");
    const units::Noun * square = units::find(units::unit_nouns(), "км²");
    ASSERT_TRUE(mile && square);
    EXPECT_EQ(mile->accusative, "милю");
    // In a noun of several words the adjective declines together with its head.
    EXPECT_EQ(square->form(units::Form::Genitive), "квадратного километра");
    // A key of one character is found by its first and by its last character.
    const auto lists = units::major_edges().matching("$");
    EXPECT_FALSE(lists.first.empty());
    EXPECT_FALSE(lists.second.empty());
    // No key runs past the end of the text: "US$" is not found in "US".
    EXPECT_FALSE(units::major_edges().starts_at(U"US", 0));
    // The second argument is a position in characters: the key starts at 2, after "5 ".
    EXPECT_TRUE(units::major_edges().starts_at(U"5 US$", 2));
}

}  // namespace
