// Polish number words and numeric readings: cardinals and ordinals in their cases and
// genders, grouped integers, digits, decimals, cardinal expressions, percentages and
// fractions.

#include "lang/pl/number_names.h"
#include "lang/pl/numeric.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

namespace pl = talvex_textnorm::lang::pl;
namespace names = pl::number_names;
namespace numeric = pl::numeric;

// Stands for an empty optional, so accepted and refused input can share one expected column. It is
// not the empty string, which cardinal_group and ordinal_group give for 0 further down.
const char * const NONE = "<none>";

std::string or_none(const std::optional<std::string> & words) {
    return words ? *words : NONE;
}

// Drops the weights but keeps the order, so comparing the result also pins which alternative comes
// first. An empty list means that there is no reading at all.
std::vector<std::string> texts(const pl::Readings & readings) {
    std::vector<std::string> out;
    for (const pl::Reading & r : readings) {
        out.push_back(r.text);
    }
    return out;
}

struct NumberCase {
    const char * digits;
    bool         feminine;
    bool         genitive;
    // The expected words, or NONE where the function has to refuse the digits.
    const char * words;
};

// Plain cardinals take up to twelve digits with no leading zero, "0" itself excepted. The genitive
// has gaps that callers must expect: 1000, 1500 and 10000 have one, while 2000, 9999 and 1000000
// are refused.
TEST(PolishNumberNames, Cardinals) {
    // The scale word agrees with its own group: 22 thousands give "tysiące", but 12 is a teen and
    // gives "tysięcy". A single thousand or million drops its "jeden". Gender reaches just the
    // last word, as 2000001 shows with "jeden" and "jedna".
    const NumberCase cases[] = {
        {"0", false, false, "zero"},
        {"0", false, true, "zera"},
        {"00", false, false, NONE},
        {"012", false, false, NONE},
        {"", false, false, NONE},
        {"1234567890123", false, false, NONE},
        {"12a", false, false, NONE},
        {"1000", false, false, "tysiąc"},
        {"2000", false, false, "dwa tysiące"},
        {"5000", false, false, "pięć tysięcy"},
        {"12000", false, false, "dwanaście tysięcy"},
        {"22000", false, false, "dwadzieścia dwa tysiące"},
        {"1000000", false, false, "milion"},
        {"2000001", false, false, "dwa miliony jeden"},
        {"2000001", true, false, "dwa miliony jedna"},
        {"999999999999", false, false,
         "dziewięćset dziewięćdziesiąt dziewięć miliardów dziewięćset dziewięćdziesiąt dziewięć milionów "
         "dziewięćset dziewięćdziesiąt dziewięć tysięcy dziewięćset dziewięćdziesiąt dziewięć"},
        {"2", false, true, "dwóch"},
        {"2", true, true, "dwóch"},
        {"1000", false, true, "tysiąca"},
        {"1500", false, true, "tysiąc pięciuset"},
        {"2000", false, true, NONE},
        {"9999", false, true, NONE},
        {"10000", false, true, "dziesięciu tysięcy"},
        {"25000", false, true, "dwudziestu pięciu tysięcy"},
        {"250300", false, true, "dwustu pięćdziesięciu tysięcy trzystu"},
        {"1000000", false, true, NONE},
    };
    for (const NumberCase & c : cases) {
        // The digits are printed on failure because the loop goes on after a mismatch and the
        // words alone would not tell which row broke.
        EXPECT_EQ(or_none(names::cardinal(c.digits, c.feminine, c.genitive)), c.words) << c.digits;
    }
}

TEST(PolishNumberNames, Instrumental) {
    // The instrumental stops below 1000 and refuses a leading zero. In 21 the tens decline and
    // "jeden" stays as it is; 600 takes "sześciuset", without the -oma ending of the smaller
    // numbers.
    const std::pair<const char *, const char *> cases[] = {
        {"2", "dwoma"},          {"5", "pięcioma"}, {"12", "dwunastoma"},         {"21", "dwudziestoma jeden"},
        {"345", "trzystoma czterdziestoma pięcioma"}, {"600", "sześciuset"}, {"1000", NONE}, {"05", NONE},
    };
    for (const auto & [digits, words] : cases) {
        EXPECT_EQ(or_none(names::instrumental(digits, false)), words) << digits;
    }
    // A feminine count ends in "dwiema" where a masculine one ends in "dwoma".
    const std::pair<const char *, const char *> feminine[] = {
        {"2", "dwiema"}, {"32", "trzydziestoma dwiema"}, {"12", "dwunastoma"}, {"5", "pięcioma"}};
    for (const auto & [digits, words] : feminine) {
        // The flag matters for a final two that is spoken as a two: 32 changes, while 12 ends in
        // the same digit but stays "dwunastoma".
        EXPECT_EQ(or_none(names::instrumental(digits, true)), words) << digits;
    }
}

// Ordinals are looser about zeros than cardinals: "007" is the seventh, yet "0123" and "00" are
// refused. Tens and units are inflected and what precedes them stays cardinal, so 1984 keeps
// "tysiąc dziewięćset". A round 2000 is one ordinal word, and 3000 has none.
TEST(PolishNumberNames, Ordinals) {
    const NumberCase cases[] = {
        {"1", false, false, "pierwszy"},
        {"007", false, false, "siódmy"},
        {"0123", false, false, NONE},
        {"101", false, false, "sto pierwszy"},
        {"121", false, false, "sto dwudziesty pierwszy"},
        {"200", false, false, "dwusetny"},
        {"21", true, true, "dwudziestej pierwszej"},
        {"1000", false, false, "tysięczny"},
        {"2000", false, true, "dwutysięcznego"},
        {"1984", false, true, "tysiąc dziewięćset osiemdziesiątego czwartego"},
        {"2024", false, true, "dwa tysiące dwudziestego czwartego"},
        {"3000", false, false, NONE},
        {"0", true, true, "zerowej"},
        {"00", false, false, NONE},
    };
    for (const NumberCase & c : cases) {
        EXPECT_EQ(or_none(names::ordinal(c.digits, c.feminine, c.genitive)), c.words) << c.digits;
    }
    // A zero group gives empty text, unlike ordinal("0") in the table above, which says the word
    // for zero.
    EXPECT_EQ(names::cardinal_group(0, false, false), "");
    EXPECT_EQ(names::ordinal_group(0, false, false), "");
}

// The forms before a noun change the ordinal words of a compound and keep its cardinal
// words ("trzysta", "dwa tysiące"); "drugi" loses its i before -ą.
TEST(PolishNumberNames, OrdinalFormsBeforeNouns) {
    using F = names::OrdinalForm;
    // These rows use the overload that takes a form instead of the two flags. 2000 is inflected as
    // one ordinal word, while in 2022 the thousands are a cardinal in front of the inflected part.
    // 3000 is refused here too.
    const struct {
        const char * digits;
        F form;
        const char * words;
    } cases[] = {
        {"3", F::NEUTER, "trzecie"},
        {"21", F::NEUTER, "dwudzieste pierwsze"},
        {"2", F::DATIVE, "drugiemu"},
        {"1984", F::DATIVE, "tysiąc dziewięćset osiemdziesiątemu czwartemu"},
        {"2", F::LOCATIVE, "drugim"},
        {"10", F::LOCATIVE, "dziesiątym"},
        {"2", F::FEMININE_GENITIVE, "drugiej"},
        {"2", F::FEMININE_ACCUSATIVE, "drugą"},
        {"3", F::FEMININE_ACCUSATIVE, "trzecią"},
        {"302", F::FEMININE_ACCUSATIVE, "trzysta drugą"},
        {"2000", F::FEMININE_ACCUSATIVE, "dwutysięczną"},
        {"2022", F::FEMININE_ACCUSATIVE, "dwa tysiące dwudziestą drugą"},
        {"50", F::PLURAL_GENITIVE, "pięćdziesiątych"},
        {"2", F::PLURAL_GENITIVE, "drugich"},
        {"3", F::PLURAL_INSTRUMENTAL, "trzecimi"},
        {"5", F::PLURAL_INSTRUMENTAL, "piątymi"},
        {"3000", F::LOCATIVE, NONE},
    };
    for (const auto & c : cases) {
        EXPECT_EQ(or_none(names::ordinal(c.digits, c.form)), c.words) << c.digits;
    }
}

TEST(PolishNumeric, GroupedAndDigits) {
    EXPECT_EQ(or_none(numeric::grouped("1 234 567", false, false, false)),
              "milion dwieście trzydzieści cztery tysiące pięćset sześćdziesiąt siedem");
    // The last flag allows points between groups; with it off, the same text is refused below.
    EXPECT_EQ(or_none(numeric::grouped("1.234", false, false, true)), "tysiąc dwieście trzydzieści cztery");
    // The literal is split because a hex escape takes in all hex digits that follow it: "\xA0234"
    // would be read as one oversized escape.
    EXPECT_EQ(or_none(numeric::grouped("1\xC2\xA0" "234", false, false, false)), "tysiąc dwieście trzydzieści cztery");
    // Grouping lifts the twelve-digit limit of plain numbers. The words follow the long scale, so
    // 10^12 is "bilion" and 10^15 is "biliard".
    EXPECT_EQ(or_none(numeric::grouped("1 000 000 000 000", false, false, false)), "bilion");
    // Groups of zeros are silent: 2|500|000|000|001 reads as its first two groups and then "jeden"
    // alone.
    EXPECT_EQ(or_none(numeric::grouped("2 500 000 000 001", false, false, false)), "dwa biliony pięćset miliardów jeden");
    EXPECT_EQ(or_none(numeric::grouped("1 250 000 000 000 000", false, false, false)),
              "biliard dwieście pięćdziesiąt bilionów");
    EXPECT_EQ(or_none(numeric::grouped("12 000 000 000 000 002", true, false, false)), "dwanaście biliardów dwie");
    // Each text breaks a rule of its own: a point where points are off, mixed separators, a group
    // of two digits, a leading zero, seven groups, thirteen ungrouped digits, a doubled blank.
    for (const char * text :
         {"1.234", "1 234.567", "1 23", "01 234", "1 234 567 890 123 456 789", "1234567890123", "1  234"}) {
        // Points are switched off for "1.234" alone. The other texts must fail even with points
        // allowed, so their refusal comes from their shape.
        EXPECT_FALSE(numeric::grouped(text, false, false, std::string(text) != "1.234")) << text;
    }
    EXPECT_FALSE(numeric::grouped("1.234", false, false, false));
    // With the flag set the limit lies between 1999 and 2000, grouped or not, which matches the
    // genitive cardinal that refuses 2000.
    EXPECT_TRUE(numeric::grouped_value("1999", true));
    EXPECT_FALSE(numeric::grouped_value("2000", true));
    EXPECT_FALSE(numeric::grouped_value("2 000", true));
    // A lone zero counts as true, so the result tells whether a number was recognised, not whether
    // it is nonzero.
    EXPECT_TRUE(numeric::grouped_value("0", false));
    EXPECT_FALSE(numeric::grouped_value("05", false));
    // Reading digit by digit keeps the leading zeros that a cardinal would refuse.
    EXPECT_EQ(or_none(numeric::digits("007")), "zero zero siedem");
    EXPECT_FALSE(numeric::digits(""));
    EXPECT_FALSE(numeric::digits("12a"));
}

TEST(PolishNumeric, DecimalCore) {
    // Two decimals read as one number, a leading zero is spoken, and four decimals go digit by
    // digit. Points may group the whole part when a comma marks the decimals, but "1.234.5" fits
    // neither use.
    const std::pair<const char *, const char *> cases[] = {
        {"3,14", "trzy przecinek czternaście"},
        {"2.5", "dwa przecinek pięć"},
        {"3,05", "trzy przecinek zero pięć"},
        {"3,1415", "trzy przecinek jeden cztery jeden pięć"},
        {"1.234,5", "tysiąc dwieście trzydzieści cztery przecinek pięć"},
        {"3,0", "trzy przecinek zero"},
        {"5,", NONE},
        {"1.234.5", NONE},
    };
    for (const auto & [text, words] : cases) {
        const std::optional<pl::Reading> reading = numeric::decimal_core(text);
        EXPECT_EQ(reading ? reading->text : NONE, words) << text;
    }
    EXPECT_EQ(numeric::decimal_core("3,14")->weight, 0.0);
    // A decimal point costs 0.2 where a comma costs nothing. The measure test sees the same cost
    // in the candidate for "2.5 km".
    EXPECT_EQ(numeric::decimal_core("2.5")->weight, 0.2);
}

TEST(PolishNumeric, Expressions) {
    using List = std::vector<std::string>;
    EXPECT_EQ(texts(numeric::card("-7")), List{"minus siedem"});
    EXPECT_EQ(texts(numeric::card("~ 5")), List{"około pięciu"});
    // The upper bound of a range is in the genitive. That is why 5-2000 on the next line has no
    // reading: the cardinal has no genitive for 2000.
    EXPECT_EQ(texts(numeric::card("5-10")), List{"pięć do dziesięciu"});
    EXPECT_EQ(texts(numeric::card("5-2000")), List{});
    EXPECT_EQ(texts(numeric::card("2+2")), List{"dwa plus dwa"});
    EXPECT_EQ(texts(numeric::card("2=2")), List{"dwa równa się dwa"});
    EXPECT_EQ(texts(numeric::card("2 = 2")), List{"dwa równa się dwa"});
    EXPECT_EQ(texts(numeric::card("0123")), List{"zero jeden dwa trzy"});
    // A list of two needs the outer parentheses, since the preprocessor would otherwise split the
    // macro's arguments at the comma inside the braces.
    EXPECT_EQ(texts(numeric::card("x^2")), (List{"x do kwadratu", "x do potęgi drugiej"}));
    EXPECT_EQ(texts(numeric::card("2^3")), (List{"dwa do sześcianu", "dwa do potęgi trzeciej"}));
    EXPECT_EQ(texts(numeric::card("-2^2")), (List{"minus dwa do kwadratu", "minus dwa do potęgi drugiej"}));
    EXPECT_EQ(texts(numeric::card("-5-10")), List{});
    const pl::Readings ratio = numeric::card("2:1");
    // Stops the test on a mismatch, because the next line indexes the first reading.
    ASSERT_EQ(texts(ratio), List{"dwa do jednego"});
    EXPECT_EQ(ratio[0].weight, 0.05);

    EXPECT_EQ(texts(numeric::decimal("50%")), List{"pięćdziesiąt procent"});
    EXPECT_EQ(texts(numeric::decimal("12,5 %")), List{"dwanaście przecinek pięć procent"});
    // A sign written once after the range is spoken once; written on both numbers, as in the next
    // check, it is spoken twice.
    EXPECT_EQ(texts(numeric::decimal("5-10%")), List{"pięć do dziesięciu procent"});
    EXPECT_EQ(texts(numeric::decimal("5%-10%")), List{"pięć procent do dziesięciu procent"});
    EXPECT_EQ(texts(numeric::decimal("3‰")), List{"trzy promili"});
    // A range that opens with a minus is left unread, as for plain numbers above.
    EXPECT_EQ(texts(numeric::decimal("-5-10%")), List{});

    EXPECT_EQ(texts(numeric::fraction("½")), List{"jedna druga"});
    // A half after a whole number has two readings, "pół" first. The glyph and "1/2" after a blank
    // must give the same list.
    EXPECT_EQ(texts(numeric::fraction("2½")), (List{"dwa i pół", "dwa i jedna druga"}));
    EXPECT_EQ(texts(numeric::fraction("2 1/2")), (List{"dwa i pół", "dwa i jedna druga"}));
    EXPECT_EQ(texts(numeric::fraction("-3/4")), List{"minus trzy czwarte"});
    EXPECT_EQ(texts(numeric::fraction("1/11")), List{});
}

}  // namespace
