// Tagalog number words and the number readers, each expected reading derived by hand
// from the rules of the number words.

#include "lang/tl/graph_utils.h"
#include "lang/tl/taggers.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

namespace {

namespace gu = talvex_textnorm::lang::tl::graph_utils;
namespace tg = talvex_textnorm::lang::tl::taggers;

// Teens, tens with "'t", hundreds with "at", the linker on thousands ("ng", "n" to "ng",
// " na"), millions, billions and trillions, and groups that follow without "at".
TEST(TlNumbers, CardinalWords) {
    // Traced for 21000: 21 is "dalawampu't isa", the linker turns its last word into "isang", and
    // "libo" follows. 14000 ends its first part in a consonant and takes " na" instead. "at"
    // stands after the hundreds, as in 101, but not after the thousands: 1001 is "isang libo isa".
    const std::pair<const char *, const char *> cases[] = {
        {"0", "wala"},
        {"7", "pito"},
        {"10", "sampu"},
        {"11", "labing-isa"},
        {"14", "labing-apat"},
        {"17", "labimpito"},
        {"20", "dalawampu"},
        {"21", "dalawampu't isa"},
        {"99", "siyamnapu't siyam"},
        {"100", "isang daan"},
        {"101", "isang daan at isa"},
        {"110", "isang daan at sampu"},
        {"121", "isang daan at dalawampu't isa"},
        {"400", "apat na daan"},
        {"1000", "isang libo"},
        {"1001", "isang libo isa"},
        {"1100", "isang libo isang daan"},
        {"2500", "dalawang libo limang daan"},
        {"4000", "apat na libo"},
        {"6000", "anim na libo"},
        {"9000", "siyam na libo"},
        {"10000", "sampung libo"},
        {"14000", "labing-apat na libo"},
        {"21000", "dalawampu't isang libo"},
        {"100000", "isang daang libo"},
        {"1000000", "isang milyon"},
        {"1000001", "isang milyon isa"},
        {"3000000000", "tatlong bilyon"},
        {"2000000000000", "dalawang trilyon"},
        {"999999999999999",
         "siyam na daan at siyamnapu't siyam na trilyon siyam na daan at siyamnapu't siyam na bilyon siyam na daan at "
         "siyamnapu't siyam na milyon siyam na daan at siyamnapu't siyam na libo siyam na daan at siyamnapu't siyam"},
    };
    for (const auto & [digits, words] : cases) {
        EXPECT_EQ(gu::cardinal(digits), std::optional<std::string>(words)) << digits;
    }
    // Fifteen digits are the most that is read; the refused number of sixteen is one more than the
    // last case above. Zeros in front, a sign and blanks are refused too.
    for (const char * none : {"", "00", "05", "007", "1000000000000000", "-5", "1 000"}) {
        EXPECT_FALSE(gu::cardinal(none)) << none;
    }
    // spell has no words for zero, whereas cardinal says "wala" for "0".
    EXPECT_EQ(gu::spell(0), "");
}

TEST(TlNumbers, GroupedAndDigitByDigit) {
    EXPECT_EQ(gu::cardinal_with_sep("1,000"), "isang libo");
    EXPECT_EQ(gu::cardinal_with_sep("1.000.000"), "isang milyon");
    // The separators need not be the same throughout: a comma and a point both part groups of
    // three.
    EXPECT_EQ(gu::cardinal_with_sep("1,000.000"), "isang milyon");
    EXPECT_EQ(gu::cardinal_with_sep("12,345"), "labindalawang libo tatlong daan at apatnapu't lima");
    // A number without separators gives what cardinal gives.
    EXPECT_EQ(gu::cardinal_with_sep("1500"), gu::cardinal("1500"));
    // Grouped numbers go further than the fifteen digits of cardinal: this one has sixteen and
    // reaches "kuwadrilyon".
    EXPECT_EQ(gu::cardinal_with_sep("1,250,000,000,000,000"), "isang kuwadrilyon dalawang daan at limampung trilyon");
    // The first group has one to three digits and does not start with zero, and each later one has
    // exactly three. Seven groups are too many.
    for (const char * none : {"1,5", "1,0000", "1,000,", "1,,000", "0,500", "1234,567", "1,000,000,000,000,000,000"}) {
        EXPECT_FALSE(gu::cardinal_with_sep(none)) << none;
    }
    EXPECT_EQ(gu::digit_sequence("0912"), "wala siyam isa dalawa");
    EXPECT_FALSE(gu::digit_sequence("12a"));
    EXPECT_FALSE(gu::digit_sequence(""));
}

TEST(TlNumbers, Linker) {
    // A vowel takes "ng", a final n takes "g", and another consonant takes " na". The linker is
    // added in small letters even to a word in capitals.
    const std::pair<const char *, const char *> cases[] = {
        {"lima", "limang"}, {"daan", "daang"}, {"siyam", "siyam na"}, {"ISA", "ISAng"}, {"DAAN", "DAAng"},
    };
    for (const auto & [word, linked] : cases) {
        std::string w = word;
        EXPECT_TRUE(gu::link_in_place(w));
        EXPECT_EQ(w, linked);
    }
    // With nothing to link to, the call returns false and leaves the text as it was.
    for (const char * unchanged : {"5", ""}) {
        std::string w = unchanged;
        EXPECT_FALSE(gu::link_in_place(w));
        EXPECT_EQ(w, unchanged);
    }
}

TEST(TlNumbers, InputTests) {
    for (const char * yes : {"0", "7", "-12", "999999999999999", "1,234,567"}) {
        EXPECT_TRUE(tg::cardinal_input(yes)) << yes;
    }
    // Here too a zero in front, a sixteenth digit, an uneven group and a seventh group are each
    // refused.
    for (const char * no : {"007", "1000000000000000", "1,23", "1234,567", "1,234,567,890,123,456,789", ""}) {
        EXPECT_FALSE(tg::cardinal_input(no)) << no;
    }
    // A letter of quantity is enough without a point, as in "5M".
    for (const char * yes : {"3.14", "0,5", "-1.5", "1.5M", "5M", "150 k"}) {
        EXPECT_TRUE(tg::decimal_input(yes)) << yes;
    }
    // "1,500" is a grouped number, no decimal, although "0,5" with its comma is one. "1000k" is
    // refused where "150 k" passes.
    for (const char * no : {"1,500", "5", "1000k", "M"}) {
        EXPECT_FALSE(tg::decimal_input(no)) << no;
    }
    EXPECT_TRUE(tg::number_char(U'k'));
    // U+2044 is the fraction slash. Case matters for the letters: "k" belongs to a number, "K"
    // does not.
    EXPECT_TRUE(tg::number_char(U'\u2044'));
    EXPECT_FALSE(tg::number_char(U'K'));
    EXPECT_FALSE(tg::number_char(U'('));
}

TEST(TlNumbers, Readers) {
    EXPECT_EQ(tg::card("-25"), "cardinal { negative: \"true\" integer: \"dalawampu't lima\" }");
    EXPECT_EQ(tg::card("1,000"), "cardinal { integer: \"isang libo\" }");
    EXPECT_FALSE(tg::card("abc"));
    // The digits after the point are read one by one: 14 is "isa apat", not "labing-apat".
    EXPECT_EQ(tg::decimal("3.14"),
              "decimal { integer_part: \"tatlo\" fractional_part: \"isa apat\" preserve_order: true }");
    EXPECT_EQ(tg::decimal("1.5 milyon"),
              "decimal { integer_part: \"isa\" fractional_part: \"lima\" quantity: \"milyon\" preserve_order: true }");
    EXPECT_EQ(tg::decimal("2k"), "decimal { integer_part: \"dalawa\" quantity: \"libo\" preserve_order: true }");
    // A whole number without a quantity is left to card.
    EXPECT_FALSE(tg::decimal("12"));
    EXPECT_EQ(tg::fraction("2 3/4"),
              "fraction { integer_part: \"dalawa\" numerator: \"tatlo\" denominator: \"apat\" preserve_order: true }");
    // The single character ½ is taken apart into numerator and denominator, so it gives the same
    // fields as a written 1/2.
    EXPECT_EQ(tg::fraction("1 ½"),
              "fraction { integer_part: \"isa\" numerator: \"isa\" denominator: \"dalawa\" preserve_order: true }");
    EXPECT_FALSE(tg::fraction("x ½"));
    EXPECT_FALSE(tg::fraction("1/02"));

    const auto compound = [](const char * text) {
        std::vector<std::pair<double, std::string>> r = tg::card_compound(text);
        return r;
    };
    // The size is asserted first because the next line indexes the list.
    ASSERT_EQ(compound("5-10").size(), 1u);
    EXPECT_EQ(compound("5-10")[0].second, "cardinal { integer: \"lima hanggang sampu\" }");
    ASSERT_EQ(compound("3:05").size(), 1u);
    // The doubles are compared exactly, with no tolerance, so the weight must be this very value.
    EXPECT_EQ(compound("3:05")[0].first, 1.3);
    // "05" keeps its zero and is read digit by digit, "wala lima".
    EXPECT_EQ(compound("3:05")[0].second, "cardinal { integer: \"tatlo laban sa wala lima\" }");
    EXPECT_EQ(compound("007").at(0).second, "cardinal { integer: \"wala wala pito\" }");
    EXPECT_EQ(compound("1,2,3").at(0).second, "cardinal { integer: \"isa, dalawa, tatlo\" }");
    // A plain number is no compound and gives an empty list.
    EXPECT_TRUE(compound("12").empty());
}

TEST(TlNumbers, OrdinalsAndRomanNumerals) {
    // One, two and three have forms of their own; from four on "ika" goes straight before the
    // cardinal, without a hyphen.
    EXPECT_EQ(tg::ordinal_word(1), "una");
    EXPECT_EQ(tg::ordinal_word(2), "ikalawa");
    EXPECT_EQ(tg::ordinal_word(3), "ikatlo");
    EXPECT_EQ(tg::ordinal_word(4), "ikaapat");
    EXPECT_EQ(tg::ordinal_word(10), "ikasampu");
    EXPECT_EQ(tg::ordinal_word(21), "ikadalawampu't isa");
    EXPECT_EQ(tg::roman_number("XIV"), 14u);
    EXPECT_EQ(tg::roman_number("C"), 100u);
    // "C" is 100 and still read, but "CI", 101, is refused. Small letters, a numeral repeated too
    // often and wrong subtractions such as "IC" are refused as well.
    for (const char * none : {"xiv", "CI", "IIII", "VV", "IC", "XM", ""}) {
        EXPECT_FALSE(tg::roman_number(none)) << none;
    }
}

}  // namespace
