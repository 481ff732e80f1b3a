// Czech number words, cardinals, decimals, fractions, percentages, second readings,
// ordinals and Roman numerals, at the level of their functions.

#include "lang/cs/alternatives.h"
#include "lang/cs/graph_utils.h"
#include "lang/cs/numbers.h"
#include "lang/cs/ordinal.h"
#include "lang/cs/percent.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace cs = talvex_textnorm::lang::cs;

namespace {

using Expected = std::optional<std::string>;
// Stands for refused input. An empty string does not equal it, so a function must decline a bad
// text rather than return no words.
const Expected NONE = std::nullopt;

// Each expected reading derived by hand from the rules: units, teens, tens, hundreds, the
// thousand, million, milliard and trillion words with their forms for 1 to 4 and others.
TEST(CsNumberWords, CardinalsCrossEveryRule) {
    // The scale word follows the last two digits of its group of three: 102 thousand ends in 02
    // and takes "tisíce", 234 thousand ends in 34 and takes "tisíc", 901 million ends in 01 and
    // takes "milion". A bare thousand has no "one" before it, unlike "jeden milion" and "jedna
    // miliarda". 10^18 is refused although it fits the integer type.
    const std::pair<uint64_t, Expected> cases[] = {
        {0, "nula"},
        {1, "jedna"},
        {2, "dva"},
        {9, "devět"},
        {10, "deset"},
        {11, "jedenáct"},
        {14, "čtrnáct"},
        {19, "devatenáct"},
        {20, "dvacet"},
        {21, "dvacet jedna"},
        {45, "čtyřicet pět"},
        {99, "devadesát devět"},
        {100, "sto"},
        {202, "dvě stě dva"},
        {315, "tři sta patnáct"},
        {999, "devět set devadesát devět"},
        {1000, "tisíc"},
        {1001, "tisíc jedna"},
        {2000, "dva tisíce"},
        {4500, "čtyři tisíce pět set"},
        {5000, "pět tisíc"},
        {21000, "dvacet jedna tisíc"},
        {101000, "sto jedna tisíc"},
        {102000, "sto dva tisíce"},
        {200000, "dvě stě tisíc"},
        {1000000, "jeden milion"},
        {1001000, "jeden milion tisíc"},
        {2500000, "dva miliony pět set tisíc"},
        {7000000, "sedm milionů"},
        {1000000000, "jedna miliarda"},
        {4004004004ULL, "čtyři miliardy čtyři miliony čtyři tisíce čtyři"},
        {99000000000ULL, "devadesát devět miliard"},
        {3000000000000ULL, "tři biliony"},
        {9000000000000ULL, "devět bilionů"},
        {1500000000000ULL, "jeden bilion pět set miliard"},
        {1000000000000000ULL, "jedna biliarda"},
        {1250000000000000ULL, "jedna biliarda dvě stě padesát bilionů"},
        {2000000000000000ULL, "dvě biliardy"},
        {12345678901234567ULL,
         "dvanáct biliard tři sta čtyřicet pět bilionů šest set sedmdesát osm miliard devět set "
         "jeden milion dvě stě třicet čtyři tisíc pět set šedesát sedm"},
        {1000000000000000000ULL, NONE},
    };
    for (const auto & [value, words] : cases) {
        EXPECT_EQ(cs::graph_utils::positive_value(value), words) << value;
    }
}

TEST(CsNumberWords, UnderThousandAndDigitStrings) {
    // The flag asks for the feminine form, which changes only a final two: 202 becomes "dvě stě
    // dvě", where the hundreds are the same in both forms. Twelve is a word of its own and stays
    // as it is.
    EXPECT_EQ(cs::graph_utils::under_thousand(2, true), "dvě");
    EXPECT_EQ(cs::graph_utils::under_thousand(12, true), "dvanáct");
    EXPECT_EQ(cs::graph_utils::under_thousand(0, true), "nula");
    EXPECT_EQ(cs::graph_utils::under_thousand(202, true), "dvě stě dvě");
    const std::pair<const char *, Expected> cases[] = {
        {"0", "nula"}, {"000", "nula nula nula"}, {"007", "nula nula sedm"}, {"0012", "nula nula dvanáct"},
        {"", NONE},    {"12a", NONE},           {"99999999999999999999", NONE},
    };
    // Leading zeros are spoken one by one and the rest is read as a number, so "0012" is "nula
    // nula dvanáct". Twenty nines exceed 64 bits and must give no reading instead of a wrapped
    // value.
    for (const auto & [digits, words] : cases) {
        EXPECT_EQ(cs::graph_utils::positive(digits), words) << digits;
    }
}

TEST(CsCardinals, GroupsSignsAndRanges) {
    const std::pair<const char *, Expected> cases[] = {
        {"1 234 567", "jeden milion dvě stě třicet čtyři tisíc pět set šedesát sedm"},
        {"12.345", "dvanáct tisíc tři sta čtyřicet pět"},
        {"1\xC2\xA0" "000", "tisíc"},
        {"1\xE2\x80\xAF" "000", "tisíc"},
        {"1 000.000", "jeden milion"},
        {"007", "nula nula sedm"},
        {"-7", "mínus sedm"},
        {"\xE2\x88\x92" "1 000", "mínus tisíc"},
        {"0 123", NONE},
        {"1 23", NONE},
        {"1234 567", NONE},
        {"1.5", NONE},
        {"0 007", NONE},
        {"-", NONE},
        {"--5", NONE},
    };
    // The first group has one to three digits and no leading zero, and each later group has
    // exactly three. That is why "1 23", "1234 567" and "0 123" fail, and why "1.5" is left to the
    // decimal reader. Blank, point and the two no-break spaces all separate groups and may be
    // mixed. One sign is allowed, so "--5" fails.
    for (const auto & [text, words] : cases) {
        EXPECT_EQ(cs::numbers::cardinal(text), words) << text;
    }
    using Split = std::vector<std::pair<std::string_view, std::string_view>>;
    EXPECT_EQ(cs::numbers::split_range("5 - 10"), (Split{{"5", "10"}}));
    // Each dash is offered as a possible split, from left to right. The function does not check
    // that the sides are numbers, so a caller has to read both and drop the pairs that fail.
    EXPECT_EQ(cs::numbers::split_range("1-2-3"), (Split{{"1", "2-3"}, {"1-2", "3"}}));
    // An en dash splits too. The empty right side is handed back as it is, so callers must cope
    // with an empty part.
    EXPECT_EQ(cs::numbers::split_range("5\xE2\x80\x93"), (Split{{"5", ""}}));
    // A dash at the very start is a sign and never splits.
    EXPECT_TRUE(cs::numbers::split_range("-5").empty());
    EXPECT_EQ(cs::numbers::slashed("123/2024"), "sto dvacet tři lomeno dva tisíce dvacet čtyři");
    // Exactly one slash is accepted, and neither side may carry a sign.
    EXPECT_EQ(cs::numbers::slashed("1/2/3"), NONE);
    EXPECT_EQ(cs::numbers::slashed("-1/2"), NONE);
}

TEST(CsDecimals, CommaPointAndFractionDigits) {
    const std::pair<const char *, std::optional<cs::Reading>> cases[] = {
        {"3,14", cs::Reading{"tři celé čtrnáct", 0.0}},
        {"3.14", cs::Reading{"tři celé čtrnáct", 0.1}},
        {"0,5", cs::Reading{"nula celých pět", 0.0}},
        {"1,5", cs::Reading{"jedna celá pět", 0.0}},
        {"2,25", cs::Reading{"dvě celé dvacet pět", 0.0}},
        {"1,85", cs::Reading{"jedna celá osmdesát pět", 0.0}},
        {"2,75", cs::Reading{"dvě celé sedmdesát pět", 0.0}},
        {"10,5", cs::Reading{"deset celých pět", 0.0}},
        {"-1,05", cs::Reading{"mínus jedna celá nula pět", 0.0}},
        {"1 000,5", cs::Reading{"tisíc celých pět", 0.0}},
        {"1.234", cs::Reading{"jedna celá dvě stě třicet čtyři", 0.1}},
        {"012,5", cs::Reading{"nula dvanáct celých pět", 0.0}},
        {"5,0125", cs::Reading{"pět celých nula jedna dva pět", 0.0}},
        {"1234.5", std::nullopt},
        {"00.5", std::nullopt},
        {"1,5a", std::nullopt},
        {",5", std::nullopt},
    };
    // The whole part picks the form: 1 takes "celá", 2 takes "celé", 0 and 10 take "celých". A
    // fraction such as 14 or 234 is read as a number, but 05 and 0125 digit by digit so the zero
    // is heard. A point costs 0.1, because "1.234" can also be a grouped thousand. Grouped digits
    // may stand before a comma, while "1234.5" is refused.
    for (const auto & [text, reading] : cases) {
        EXPECT_EQ(cs::numbers::decimal(text), reading) << text;
    }
}

TEST(CsDecimals, FullReaderTakesFractionsPercentagesAndPerMille) {
    const std::pair<const char *, Expected> cases[] = {
        {"½", "jedna polovina"},
        {"-3/4", "mínus tři čtvrtiny"},
        // a whole and a half is said "a půl"
        {"2½", "dva a půl"},
        {"2 ½", "dva a půl"},
        {"1 1/2", "jeden a půl"},
        {"1 3/4", "jedna a tři čtvrtiny"},
        {"21/100", "dvacet jedna setin"},
        {"5 %", "pět procent"},
        {"1%", "jedno procento"},
        {"21 %", "dvacet jedna procent"},
        {"2,5 %", "dvě celé pět procenta"},
        {"0,5 %", "nula celých pět procenta"},
        {"\xC2\xB1"
         "0,5 %",
         "plus mínus nula celých pět procenta"},
        {"\xC2\xB1"
         "3 %",
         "plus mínus tři procenta"},
        {"5-10 %", "pět až deset procent"},
        {"3 ‰", "tři promile"},
        {"%", NONE},
        {"-%", NONE},
        {"5%-10%", NONE},
        {"1000/1", NONE},
    };
    // A range takes a single percent sign at its end, so "5-10 %" is read and "5%-10%" is not. A
    // sign with no number has no reading. After a decimal the noun is "procenta", as in "2,5 %",
    // while 5 and 21 take "procent".
    for (const auto & [text, words] : cases) {
        const std::optional<cs::Reading> r = cs::numbers::decimal_full(text);
        // Only the words are compared here; the cost of the reading is left out. Both arms of the
        // conditional need the same type, hence the explicit optional.
        EXPECT_EQ(r ? std::optional<std::string>(r->words) : std::nullopt, words) << text;
    }
}

TEST(CsAlternatives, ScaleDecimalAndZeroLedPaths) {
    // Each "jeden" or "jedna" before a scale word may be dropped at a cost of 0.1, and the full
    // wording stays first.
    EXPECT_EQ(cs::alternatives::scale_paths("jeden milion dvě stě tisíc"),
              (cs::Readings{{"jeden milion dvě stě tisíc", 0.0}, {"milion dvě stě tisíc", 0.1}}));
    // Two places to drop a word give 2 x 2 = 4 readings. The later place changes first, and
    // dropping both adds up to 0.2.
    const cs::Readings twice = cs::alternatives::scale_paths("jedna miliarda jeden milion");
    ASSERT_EQ(twice.size(), 4u);
    EXPECT_EQ(twice[1].words, "jedna miliarda milion");
    EXPECT_EQ(twice[2].words, "miliarda jeden milion");
    EXPECT_EQ(twice[3], (cs::Reading{"miliarda milion", 0.2}));
    // The two equal phrases count as separate places. Replacing them together would give two
    // readings instead of four.
    EXPECT_EQ(cs::alternatives::scale_paths("jeden milion jeden milion").size(), 4u);

    // This is the second way to say a decimal, with the fraction read digit by digit: 14 becomes
    // "jedna čtyři" instead of "čtrnáct". The sign and the 0.1 for a point carry over.
    EXPECT_EQ(cs::alternatives::decimal_paths("3,14"), (cs::Readings{{"tři celé jedna čtyři", 0.0}}));
    EXPECT_EQ(cs::alternatives::decimal_paths("2.25"), (cs::Readings{{"dvě celé dva pět", 0.1}}));
    EXPECT_EQ(cs::alternatives::decimal_paths("3.125"), (cs::Readings{{"tři celé jedna dva pět", 0.1}}));
    EXPECT_EQ(cs::alternatives::decimal_paths("-3,14"), (cs::Readings{{"mínus tři celé jedna čtyři", 0.0}}));
    // One digit, or a fraction with a leading zero, is already read digit by digit by decimal(),
    // so a second path would only repeat the same words.
    for (const char * none : {"2,5", "1,05", "1,0125", "1,5"}) {
        EXPECT_TRUE(cs::alternatives::decimal_paths(none).empty()) << none;
    }

    const std::pair<const char *, Expected> zeros[] = {
        {"0123", "nula jedna dva tři"}, {"-0042", "mínus nula nula čtyři dva"}, {"0100", "nula jedna nula nula"},
        {"007", NONE},                  {"000", NONE},                          {"05", NONE},
    };
    // The path exists only where it differs from the usual reading. "0123" would otherwise end in
    // "sto dvacet tři", but "007" is "nula nula sedm" either way and gets none.
    for (const auto & [text, words] : zeros) {
        EXPECT_EQ(cs::alternatives::leading_zero_path(text), words) << text;
    }
}

TEST(CsOrdinals, MasculineFeminineNeuterForms) {
    const std::pair<uint64_t, Expected> cases[] = {
        {1, "první"},     {10, "desátý"},        {20, "dvacátý"},       {21, "dvacátý první"},
        {101, "sto první"}, {125, "sto dvacátý pátý"}, {300, "třístý"}, {1000, "tisící"},
        {1001, "tisíc první"}, {1999, "tisíc devět set devadesátý devátý"},
        {2024, "dva tisíce dvacátý čtvrtý"}, {0, NONE}, {3000, NONE}, {4000, NONE},
    };
    // Tens and units both take the ordinal ending, while hundreds and thousands before them stay
    // cardinal: 125 is "sto dvacátý pátý". A round 300 has nothing after it, so it takes the
    // ending itself as "třístý". Zero has no ordinal.
    for (const auto & [n, words] : cases) {
        EXPECT_EQ(cs::ordinal::ordinal(n), words) << n;
    }
    EXPECT_EQ(cs::ordinal::fem(2), "druhá");
    EXPECT_EQ(cs::ordinal::fem(125), "sto dvacátá pátá");
    EXPECT_EQ(cs::ordinal::fem(200), "dvoustá");
    // "tisící", like "první" and "třetí", has the same form in all three genders, so only the
    // words around it change, as in "dvacáté první".
    EXPECT_EQ(cs::ordinal::fem(1000), "tisící");
    EXPECT_EQ(cs::ordinal::neut(3), "třetí");
    EXPECT_EQ(cs::ordinal::neut(21), "dvacáté první");
    EXPECT_EQ(cs::ordinal::neut(1002), "tisíc druhé");
    EXPECT_EQ(cs::ordinal::neut(0), NONE);
}

TEST(CsOrdinals, RomanNumeralsCapitalsAndCrossingWords) {
    EXPECT_EQ(cs::ordinal::roman("XXX"), 30u);
    EXPECT_EQ(cs::ordinal::roman("XIV"), 14u);
    // The accepted numerals are a limited set: XXX and XIV have values, while XXIII and XXIV have
    // none. Lower case and empty text are refused too.
    for (const char * none : {"XXIII", "iv", "", "XXIV"}) {
        EXPECT_EQ(cs::ordinal::roman(none), std::nullopt) << none;
    }
    EXPECT_EQ(cs::ordinal::capitalize(""), "");
    EXPECT_EQ(cs::ordinal::capitalize("první"), "První");
    // The first letter takes two bytes in UTF-8, so it has to be raised as a whole character;
    // changing the first byte alone would not do it.
    EXPECT_EQ(cs::ordinal::capitalize("čtvrtý"), "Čtvrtý");
    const std::pair<const char *, bool> words[] = {
        {"Kapitola", true}, {"Kapitola.", false}, {"IV.", true}, {"iv", false}, {"XLII", false},
        {"XIIII", true},    {"Sekce", true},      {"sekce", false}, {"", false}, {".", false},
    };
    // Words must match exactly, capital included, so "sekce" and "Kapitola." fail, while a numeral
    // may end in a point. Numerals are not checked for correct form: "XIIII" passes. A point with
    // nothing before it does not.
    for (const auto & [word, crosses] : words) {
        EXPECT_EQ(cs::ordinal::may_cross_space(word), crosses) << word;
    }
}

TEST(CsPercent, SingleAndNumericReadings) {
    EXPECT_EQ(cs::percent::single("5", true), (cs::Readings{{"pět procent", 0.0}}));
    // The noun is neuter, so a lone 2 becomes "dvě" with "procenta". 22 keeps "dva" and takes
    // "procent", the same whole-number rule as for money.
    EXPECT_EQ(cs::percent::single("2", true), (cs::Readings{{"dvě procenta", 0.0}}));
    EXPECT_EQ(cs::percent::single("2,5", true), (cs::Readings{{"dvě celé pět procenta", 0.0}}));
    EXPECT_EQ(cs::percent::single("1.5", true), (cs::Readings{{"jedna celá pět procenta", 0.1}}));
    // As with money, a point before three digits is read both ways: 1500 at no cost first, then
    // the decimal at 0.1.
    EXPECT_EQ(cs::percent::single("1.500", true),
              (cs::Readings{{"tisíc pět set procent", 0.0}, {"jedna celá pět set procenta", 0.1}}));
    EXPECT_EQ(cs::percent::single("0", true), (cs::Readings{{"nula procent", 0.0}}));
    EXPECT_EQ(cs::percent::single("22", true), (cs::Readings{{"dvacet dva procent", 0.0}}));
    // With the flag false the noun is "promile", which does not change with the number.
    EXPECT_EQ(cs::percent::single("3", false), (cs::Readings{{"tři promile", 0.0}}));
    EXPECT_EQ(cs::percent::single("-3", false), (cs::Readings{{"mínus tři promile", 0.0}}));
    EXPECT_TRUE(cs::percent::single("", true).empty());
    EXPECT_TRUE(cs::percent::single("", false).empty());
    // A minus sign is read for per mille but gives an empty list for percent, so a caller with a
    // negative percentage cannot rely on this function for it.
    EXPECT_TRUE(cs::percent::single("-5", true).empty());
}

}  // namespace
