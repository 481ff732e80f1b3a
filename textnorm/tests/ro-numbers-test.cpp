// Romanian number words in every agreement form, cardinal readings with their weights,
// ordinals, Roman numerals and fractions.

#include "lang/ro/cardinal.h"
#include "lang/ro/fraction.h"
#include "lang/ro/graph_utils.h"
#include "lang/ro/ordinal.h"
#include "lang/ro/roman.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

namespace ro = talvex_textnorm::lang::ro;
using Strings = std::vector<std::string>;

std::string number(const char * text, uint8_t form) {
    return ro::graph_utils::number(text, form).value_or("<none>");
}

// Each row crosses one rule of the number words; the words are written out by hand.
TEST(RoNumberWords, CrossesEveryRule) {
    // The second value is the agreement form of the last part alone; the counts of thousands and
    // millions agree with their own noun. So "21000" in form 0 still says "una": 21 thousands,
    // feminine, then "de" because 21 is past nineteen. "101000" says "o sută una mii" without
    // "de", since 101 ends in 01. Zero stays "zero" in form 3 as in form 0.
    const std::tuple<const char *, uint8_t, const char *> cases[] = {
        {"0", 0, "zero"},
        {"0", 3, "zero"},
        {"7", 0, "șapte"},
        {"11", 0, "unsprezece"},
        {"12", 0, "doisprezece"},
        {"12", 1, "doisprezece"},
        {"12", 2, "douăsprezece"},
        {"12", 5, "douăsprezece"},
        {"14", 0, "paisprezece"},
        {"16", 0, "șaisprezece"},
        {"20", 0, "douăzeci"},
        {"21", 0, "douăzeci și unu"},
        {"21", 1, "douăzeci și un"},
        {"21", 2, "douăzeci și una"},
        {"21", 3, "douăzeci și o"},
        {"22", 1, "douăzeci și doi"},
        {"22", 4, "douăzeci și două"},
        {"100", 0, "o sută"},
        {"101", 0, "o sută unu"},
        {"200", 0, "două sute"},
        {"300", 0, "trei sute"},
        {"999", 0, "nouă sute nouăzeci și nouă"},
        {"1000", 0, "o mie"},
        {"2000", 0, "două mii"},
        {"2001", 0, "două mii unu"},
        {"2001", 2, "două mii una"},
        {"12000", 0, "douăsprezece mii"},
        {"19000", 0, "nouăsprezece mii"},
        {"20000", 0, "douăzeci de mii"},
        {"21000", 0, "douăzeci și una de mii"},
        {"100000", 0, "o sută de mii"},
        {"101000", 0, "o sută una mii"},
        {"100200", 0, "o sută de mii două sute"},
        {"1000000", 0, "un milion"},
        {"2000000", 0, "două milioane"},
        {"12000000", 0, "douăsprezece milioane"},
        {"20000000", 0, "douăzeci de milioane"},
        {"1001000", 0, "un milion o mie"},
        {"1000001", 0, "un milion unu"},
        {"1000000000", 0, "un miliard"},
        {"2000000001", 0, "două miliarde unu"},
        {"19000000000", 0, "nouăsprezece miliarde"},
        {"1234567", 0, "un milion două sute treizeci și patru de mii cinci sute șaizeci și șapte"},
        {"999999999999", 0,
         "nouă sute nouăzeci și nouă de miliarde nouă sute nouăzeci și nouă de milioane nouă sute nouăzeci și "
         "nouă de mii nouă sute nouăzeci și nouă"},
        // Past twelve digits, grouped numbers only: bare, they are a code.
        {"2 000 000 000 000", 0, "două bilioane"},
        {"1.250.000.000.000.000", 0, "un biliard două sute cincizeci de bilioane"},
        {"1 001 000 000 000", 0, "un bilion un miliard"},
        {"2000000000000", 0, "<none>"},
    };
    for (const auto & [text, form, words] : cases) {
        // The cast makes the form print as a number; a uint8_t would be streamed as a character.
        EXPECT_EQ(number(text, form), words) << text << " form " << int(form);
    }
}

TEST(RoNumberWords, OneInEveryForm) {
    // The index is the form. Forms 4 and 5 repeat the words of 0 and 1 here, but they part at two:
    // 22 in form 4 says "două" and 12 in form 5 "douăsprezece", the pattern of a neuter noun.
    const char * words[] = {"unu", "un", "una", "o", "unu", "un"};
    // The bound has to match the length of the word list, which is indexed by the same variable.
    for (uint8_t form = 0; form < 6; ++form) {
        EXPECT_EQ(number("1", form), words[form]);
    }
}

TEST(RoNumberWords, GroupSeparators) {
    for (const char * text : {"1,000", "1.000", "1 000", "1\u00A0000"}) {
        EXPECT_EQ(number(text, 0), "o mie") << text;
    }
    // Two different separators in one number are accepted as long as each stands before a group of
    // three digits. Both rows give the same value, 1234567.
    EXPECT_EQ(ro::graph_utils::parse_number("1.234,567"), 1234567u);
    EXPECT_EQ(ro::graph_utils::parse_number("1 234.567"), 1234567u);
    // Refused are an empty text, leading zeros, groups that are not three digits long, a missing
    // or doubled group, thirteen bare digits, digits outside ASCII and a trailing letter.
    // "12345,678" fails because its first group has five digits.
    for (const char * text : {"", "00", "05", "007", "0,000", "0.500", "1,00", "1000,", "1,,000", "12345,678",
                              "1000000000000", "\u0661\u0662", "12a"}) {
        EXPECT_FALSE(ro::graph_utils::parse_number(text)) << text;
    }
}

TEST(RoNumberWords, NameField) {
    // The blank inside the name comes out as a no-break space. An empty name still gives the field
    // with its two quotes.
    EXPECT_EQ(ro::tag_name("o sută"), "name: \"o\u00A0sută\"");
    EXPECT_EQ(ro::tag_name(""), "name: \"\"");
    EXPECT_EQ(ro::tag_name("a\"b"), "name: \"a\"b\"");
}

using Readings = std::vector<std::pair<std::string, int64_t>>;

// Unlike a helper that keeps only the words, this one carries the weight along, so a row fails
// when a reading is right but its weight has moved.
Readings cardinal(const char * text) {
    Readings out;
    for (const ro::Weighted & r : ro::cardinal::cardinal(text)) {
        out.emplace_back(r.text, r.weight);
    }
    return out;
}

TEST(RoCardinal, ReadingsAndWeights) {
    // Blanks change the weights and not just the readings: "5 - 3" gives the minus 920000, below
    // the 930000 of "la", while "5 -3" and "5-10" give it 950000. A slash takes "din" only in the
    // glued form, so "10/2000" has two readings and "10 / 2000" one. An empty list means no
    // cardinal, as for the sum of three terms.
    const std::pair<const char *, Readings> cases[] = {
        {"", {}},
        {"0", {{"zero", 1050000}}},
        {"01", {{"zero unu", 1050000}}},
        {"007", {{"zero zero șapte", 1050000}}},
        {"-5", {{"minus cinci", 980000}}},
        {"−5", {{"minus cinci", 980000}}},
        {"~5", {{"aproximativ cinci", 950000}}},
        {"±5", {{"plus-minus cinci", 950000}}},
        {"5-", {}},
        {"5-10", {{"cinci la zece", 930000}, {"cinci minus zece", 950000}}},
        {"5 - 3", {{"cinci la trei", 930000}, {"cinci minus trei", 920000}}},
        {"5 -3", {{"cinci la trei", 930000}, {"cinci minus trei", 950000}}},
        {"2+3", {{"doi plus trei", 950000}}},
        {"6÷3", {{"șase împărțit la trei", 950000}}},
        // A number and the year of its act.
        {"31/1990", {{"treizeci și unu din o mie nouă sute nouăzeci", 940000},
                     {"treizeci și unu împărțit la o mie nouă sute nouăzeci", 950000}}},
        {"10/2000", {{"zece din două mii", 940000}, {"zece împărțit la două mii", 950000}}},
        {"10 / 2000", {{"zece împărțit la două mii", 950000}}},
        {"10/1000", {{"zece împărțit la o mie", 950000}}},
        // A year and the next one: a season.
        {"2023/24", {{"două mii douăzeci și trei douăzeci și patru", 940000},
                     {"două mii douăzeci și trei împărțit la douăzeci și patru", 950000}}},
        {"2023/25", {{"două mii douăzeci și trei împărțit la douăzeci și cinci", 950000}}},
        // An act numbered within its year, and half and half.
        {"2016/679", {{"două mii șaisprezece șase sute șaptezeci și nouă", 940000},
                      {"două mii șaisprezece împărțit la șase sute șaptezeci și nouă", 950000}}},
        {"50/50", {{"cincizeci cincizeci", 940000}, {"cincizeci împărțit la cincizeci", 950000}}},
        {"100/200", {{"o sută împărțit la două sute", 950000}}},
        {"1+2+3", {}},
        {"10:30", {{"zece la treizeci", 900000}}},
        {"2:1", {{"doi la unu", 900000}}},
        {"x^2", {{"x la pătrat", 900000}, {"x la puterea două", 900000}}},
        {"2^10", {{"doi la puterea zece", 900000}}},
        {"ab^2", {}},
        {"A4", {{"A patru", 1100000}}},
        {"Ş1", {{"Ș unu", 1100000}}},
        {"12B", {{"doisprezece B", 1100000}}},
        {"4x4", {}},
        {"AB-123-CD", {{"AB liniuță o sută douăzeci și trei liniuță CD", 1100000}}},
        {"COVID-19", {{"COVID nouăsprezece", 1100000}}},
        {"V2.0.1", {{"V doi punct zero punct unu", 1100000}}},
        {"1.234", {{"o mie două sute treizeci și patru", 1050000}, {"unu punct două sute treizeci și patru", 1100000}}},
        {"1.2.3.4.5.6", {}},
        {"1.23456", {}},
    };
    for (const auto & [text, readings] : cases) {
        // The order is compared as returned and is not by weight: for "5 - 3" the reading of
        // 930000 comes before the one of 920000.
        EXPECT_EQ(cardinal(text), readings) << text;
    }
}

TEST(RoCardinal, NormalizeAlpha) {
    // The letters with a cedilla become those with a comma below, in both cases, while ă, â and î
    // pass unchanged.
    EXPECT_EQ(ro::cardinal::normalize_alpha("ŞşŢţ ăâî"), "ȘșȚț ăâî");
}

TEST(RoOrdinal, Words) {
    // Gender 0 is masculine and 1 feminine. Only the last part takes the ordinal ending: 112 is "a
    // o sută" plus "douăsprezecea". The rows for 200 and 250 keep their digits with an ending, "a
    // 200-a", while 1000 is in words again.
    const std::tuple<uint64_t, uint8_t, const char *> cases[] = {
        {1, 0, "primul"},
        {1, 1, "prima"},
        {2, 0, "al doilea"},
        {12, 1, "a douăsprezecea"},
        {20, 0, "al douăzecilea"},
        {21, 1, "a douăzeci și una"},
        {22, 0, "al douăzeci și doilea"},
        {100, 0, "al o sutălea"},
        {100, 1, "a o suta"},
        {101, 0, "al o sută primul"},
        {102, 1, "a o sută doua"},
        {112, 1, "a o sută douăsprezecea"},
        {120, 0, "al o sută douăzecilea"},
        {200, 1, "a 200-a"},
        {250, 0, "al 250-lea"},
        {1000, 0, "al o mielea"},
        {1000, 1, "a o mia"},
    };
    for (const auto & [n, gender, words] : cases) {
        EXPECT_EQ(ro::ordinal::ordinal_words(n, gender).value_or("<none>"), words) << n;
    }
    // Zero has no ordinal, and 1001, one past the last row of the table, has none either.
    EXPECT_FALSE(ro::ordinal::ordinal_words(0, 0));
    EXPECT_FALSE(ro::ordinal::ordinal_words(1001, 0));
}

TEST(RoRoman, Ordinals) {
    // The words come without the article "al" or "a", so "II" gives "doilea" and a caller has to
    // supply the rest. XXI is "unulea" in the masculine, not a form of "primul".
    const std::tuple<const char *, uint8_t, const char *> cases[] = {
        {"I", 0, "primul"},   {"I", 1, "prima"},     {"II", 0, "doilea"},
        {"II", 1, "doua"},    {"XXI", 0, "douăzeci și unulea"}, {"XXI", 1, "douăzeci și una"},
        {"XXII", 0, "douăzeci și doilea"},
        {"XXII", 1, "douăzeci și doua"},
        {"XXIII", 0, "douăzeci și treilea"},
        {"XXX", 0, "treizecilea"},
    };
    for (const auto & [text, gender, words] : cases) {
        EXPECT_EQ(ro::roman::ord(text, gender).value_or("<none>"), words) << text;
    }
    // XXX is still read and XXXI is not, which fixes the upper end at thirty. Small letters are
    // refused even for a value inside the range.
    EXPECT_FALSE(ro::roman::ord("XXXI", 0));
    EXPECT_FALSE(ro::roman::ord("xii", 0));
}

TEST(RoFraction, PureAndMixed) {
    // The first reading of "1/2" is the everyday "o jumătate"; the regular forms follow it.
    // Denominators 0, 1, 11 and 20 give nothing, while 100 does, so the accepted ones are no
    // unbroken range.
    const std::pair<const char *, Strings> pure[] = {
        {"1/2", {"o jumătate", "o doime", "una doimi"}},
        {"3/7", {"trei șeptimi"}},
        {"10/100", {"zece sutimi"}},
        {"⅐", {"o șeptime"}},
        {"1/1", {}},
        {"1/0", {}},
        {"1/11", {}},
        {"1/20", {}},
    };
    for (const auto & [text, readings] : pure) {
        EXPECT_EQ(ro::fraction::pure(text), readings) << text;
    }
    // "21/2" has two meanings, twenty-one halves or two and a half with the blank lost, and both
    // are returned in that order. "2 1/3" lists one reading twice, so removing duplicates from the
    // result would fail this row.
    const std::pair<const char *, Strings> mixed[] = {
        {"21/2", {"douăzeci și una doimi", "doi și jumătate"}},
        {"-1/2", {"minus o jumătate", "minus o doime", "minus una doimi"}},
        {"2 1/3", {"doi și o treime", "doi și o treime", "doi și una treimi"}},
        {"3 ¼", {"trei și un sfert", "trei și un sfert"}},
    };
    for (const auto & [text, readings] : mixed) {
        EXPECT_EQ(ro::fraction::fraction(text), readings) << text;
    }
}

}  // namespace
