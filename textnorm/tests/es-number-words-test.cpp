// Spanish number words: gender and apocope rules, Roman numerals, cardinal words and
// costs, fractional digits, and the ordinal words of digit strings.

#include "lang/es/graph_utils.h"
#include "lang/es/taggers/cardinal.h"
#include "lang/es/taggers/decimals.h"
#include "lang/es/taggers/measure.h"
#include "lang/es/taggers/ordinal.h"
#include "lang/es/verbalizers/verbalizers.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

namespace es = talvex_textnorm::lang::es;
namespace gu = es::graph_utils;

// Spanish cardinal words (short masculine forms) built by plain recursion, independent of
// the table-driven builder.
std::string below_hundred(unsigned v) {
    // Indexed by the value itself, 0 to 29. The accents matter, since the words are compared byte
    // for byte, and 1 and 21 stand in their short forms "un" and "veintiún".
    static const char * const UNITS[] = {"",      "un",      "dos",       "tres",       "cuatro",
                                         "cinco", "seis",    "siete",     "ocho",       "nueve",
                                         "diez",  "once",    "doce",      "trece",      "catorce",
                                         "quince", "dieciséis", "diecisiete", "dieciocho", "diecinueve",
                                         "veinte", "veintiún", "veintidós", "veintitrés", "veinticuatro",
                                         "veinticinco", "veintiséis", "veintisiete", "veintiocho", "veintinueve"};
    // Indexed by the tens digit. The first three entries are only padding, because values below 30
    // have already returned.
    static const char * const TIES[] = {"", "", "", "treinta", "cuarenta", "cincuenta", "sesenta", "setenta",
                                        "ochenta", "noventa"};
    if (v < 30) {
        return UNITS[v];
    }
    // 31 gives TIES[3], " y " and UNITS[1], so "treinta y un"; 40 has no units digit and stays
    // "cuarenta".
    return std::string(TIES[v / 10]) + (v % 10 != 0 ? std::string(" y ") + UNITS[v % 10] : "");
}

std::string below_thousand(unsigned v) {
    static const char * const HUNDREDS[] = {"",           "ciento",      "doscientos",   "trescientos",
                                            "cuatrocientos", "quinientos", "seiscientos", "setecientos",
                                            "ochocientos", "novecientos"};
    // Exactly 100 is "cien"; with anything after it the table's "ciento" applies, so 101 becomes
    // "ciento un".
    if (v == 100) {
        return "cien";
    }
    if (v < 100) {
        return below_hundred(v);
    }
    return std::string(HUNDREDS[v / 100]) + (v % 100 != 0 ? " " + below_hundred(v % 100) : "");
}

// Holds for values below 1000000: the thousands part then stays under 1000, which keeps the index
// into HUNDREDS at 9 or less.
std::string below_million(unsigned v) {
    if (v < 1000) {
        return below_thousand(v);
    }
    const unsigned high = v / 1000;
    // One thousand is "mil" with no "un" before it. Other counts keep their short form: 21000
    // splits into 21 and 0 and gives "veintiún mil".
    std::string out = high == 1 ? "mil" : below_thousand(high) + " mil";
    return v % 1000 != 0 ? out + " " + below_thousand(v % 1000) : out;
}

}  // namespace

TEST(SpanishNumberWords, CardinalWordsMatchPlainRecursion) {
    // Checks each value up to 3000, then every 997th, which varies the last digits while keeping
    // the run short. It starts at 1 because the recursion gives an empty string for 0.
    for (unsigned v = 1; v < 1000000; v += (v < 3000 ? 1 : 997)) {
        const std::optional<es::taggers::cardinal::Reading> r = es::taggers::cardinal::number(std::to_string(v));
        ASSERT_TRUE(r) << v;
        EXPECT_EQ(r->words, below_million(v)) << v;
        EXPECT_EQ(r->cost, 0) << v;
    }
}

TEST(SpanishNumberWords, LargeNumbersAndCosts) {
    using es::taggers::cardinal::number;
    using es::taggers::cardinal::number_cost;
    // Each scale word counted by a lone "un" lowers the cost by 1000: "un billón un millón" has
    // two and costs -2000. "veintiún millones" and "mil millones" have none and cost 0.
    const struct {
        const char * digits;
        const char * words;
        int64_t      cost;
    } cases[] = {
        {"0", "cero", 0},
        {"1000000", "un millón", -1000},
        {"2000000", "dos millones", 0},
        {"21000000", "veintiún millones", 0},
        {"1001000", "un millón mil", -1000},
        {"1000000000", "mil millones", 0},
        {"1000000000000", "un billón", -1000},
        {"1000001000000", "un billón un millón", -2000},
        {"1000000000000000000", "un trillón", -1000},
        {"999999999999999999999999",
         "novecientos noventa y nueve mil novecientos noventa y nueve trillones novecientos noventa y nueve mil "
         "novecientos noventa y nueve billones novecientos noventa y nueve mil novecientos noventa y nueve millones "
         "novecientos noventa y nueve mil novecientos noventa y nueve",
         0},
    };
    for (const auto & c : cases) {
        const std::optional<es::taggers::cardinal::Reading> r = number(c.digits);
        ASSERT_TRUE(r) << c.digits;
        EXPECT_EQ(r->words, c.words);
        EXPECT_EQ(r->cost, c.cost) << c.digits;
        // The cost computed from the digits alone must agree with the cost that comes with the
        // words.
        EXPECT_EQ(number_cost(c.digits), c.cost) << c.digits;
    }
    // Refused are an empty string, leading zeros, a letter among the digits and 25 digits; the 24
    // nines above are the longest accepted case.
    for (const char * refused : {"", "007", "00", "12a", "1234567890123456789012345"}) {
        EXPECT_FALSE(number(refused)) << refused;
    }
    EXPECT_FALSE(number_cost("01"));
    EXPECT_EQ(number_cost("1234567890123456789012345"), 0);  // no length limit on the cost
}

TEST(SpanishNumberWords, GroupingRule) {
    using es::taggers::cardinal::filter_punctuation;
    // Points and blanks may both part groups of three digits, even within one number. The first
    // group has at most three digits, so "1234.567" is refused, as are a short last group, an
    // empty group and a comma. A null pointer marks a refusal.
    const std::pair<const char32_t *, const char *> cases[] = {
        {U"1.000", "1000"}, {U"1 000 000", "1000000"}, {U"1.000 000", "1000000"}, {U"12", "12"},
        {U"1234.567", nullptr}, {U"12.34", nullptr}, {U"1.", nullptr}, {U".100", nullptr}, {U"", nullptr},
        {U"1,000", nullptr},
    };
    for (const auto & [span, digits] : cases) {
        const std::optional<std::string> got = filter_punctuation(span);
        if (digits == nullptr) {
            EXPECT_FALSE(got);
        } else {
            EXPECT_EQ(got, std::optional<std::string>(digits));
        }
    }
    const std::u32string many(25, U'1');
    // Unlike number_cost, the cost of a span keeps the limit of 24 digits: 25 ones give no value,
    // the first 24 of them cost 0.
    EXPECT_FALSE(es::taggers::cardinal::cost_at(many, 0, 25));
    EXPECT_EQ(es::taggers::cardinal::cost_at(many, 0, 24), 0);
}

TEST(SpanishNumberWords, GenderAndApocope) {
    // Hundreds turn feminine also before "mil" but not before "millones". A last "un" becomes
    // "una", while one before "mil" or "millón" stays: "veintiún mil" is unchanged.
    const std::pair<const char *, const char *> cardinal_gender[] = {
        {"doscientos", "doscientas"},
        {"doscientos mil trescientos", "doscientas mil trescientas"},
        {"doscientos millones", "doscientos millones"},
        {"quinientos cinco", "quinientas cinco"},
        {"doscientos treinta y un", "doscientas treinta y una"},
        {"veintiún", "veintiuna"},
        {"veintiún mil", "veintiún mil"},
        {"un millón", "un millón"},
        {"ciento uno", "ciento una"},
        {"un", "una"},
        {"tres", "tres"},
    };
    for (const auto & [in, out] : cardinal_gender) {
        EXPECT_EQ(gu::shift_cardinal_gender(in), out) << in;
    }
    // This shift doesn't look at the scale word that follows: "un mil" and "doscientos millones",
    // which the cardinal shift would treat differently or leave alone, change here too.
    const std::pair<const char *, const char *> number_gender[] = {
        {"un mil", "una mil"}, {"veintiún", "veintiuna"}, {"doscientos millones", "doscientas millones"},
    };
    for (const auto & [in, out] : number_gender) {
        EXPECT_EQ(gu::shift_number_gender(in), out) << in;
    }
    // Only a number's last word gets its full form back, so "un mil" stays. The end may also be a
    // closing quote, as in a tag's text: "un\"" becomes "uno\"".
    const std::pair<const char *, const char *> apocope[] = {
        {"veintiún", "veintiuno"}, {"treinta y un", "treinta y uno"}, {"un mil", "un mil"},
        {"un\"", "uno\""},         {"dos mil un", "dos mil uno"},     {"ningún", "ninguno"},
    };
    for (const auto & [in, out] : apocope) {
        EXPECT_EQ(gu::strip_cardinal_apocope(in), out) << in;
    }
}

TEST(SpanishNumberWords, WhatFollowsHundreds) {
    // The argument is the text right after the hundreds, with its leading blank. "mil" must be a
    // whole word there, so " millones" doesn't count although it begins with the same letters.
    EXPECT_TRUE(gu::before_mil(" mil"));
    EXPECT_TRUE(gu::before_mil(" mil doscientos"));
    EXPECT_TRUE(gu::before_mil(" mil doscientos treinta y dos"));
    EXPECT_FALSE(gu::before_mil(" millones"));
    EXPECT_FALSE(gu::before_mil(""));
    // Here the end of the text or another number word will do, but not "mil" and not a mark such
    // as a comma.
    EXPECT_TRUE(gu::before_double(""));
    EXPECT_TRUE(gu::before_double(" cinco"));
    EXPECT_FALSE(gu::before_double(" mil"));
    EXPECT_FALSE(gu::before_double(",x"));
}

TEST(SpanishNumberWords, RomanNumerals) {
    // Short numerals carry a cost: 10000 for the single letter "x", 20000 for "CD" and 30000 for
    // the doubled "MM". The longer ones here cost 0. Capitals and small letters both work, as long
    // as they aren't mixed.
    const struct {
        const char * letters;
        const char * digits;
        int64_t      cost;
    } cases[] = {
        {"XIV", "14", 0}, {"xiv", "14", 0}, {"mcmxcix", "1999", 0}, {"MM", "2000", 30000},
        {"CD", "400", 20000}, {"x", "10", 10000}, {"mmmcmxcix", "3999", 0},
    };
    for (const auto & c : cases) {
        const std::vector<gu::RomanReading> r = gu::roman_to_int(c.letters);
        // Stops the test unless there is exactly one reading, since r[0] is read next.
        ASSERT_EQ(r.size(), 1u) << c.letters;
        EXPECT_EQ(r[0].digits, c.digits);
        EXPECT_EQ(r[0].cost, c.cost) << c.letters;
    }
    // No reading for mixed case, an empty string, a letter repeated four times, a subtraction such
    // as "ic" that the numerals don't allow, or a character that is no numeral.
    for (const char * none : {"Xiv", "", "iiii", "vx", "ic", "mmmm", "x1"}) {
        EXPECT_TRUE(gu::roman_to_int(none).empty()) << none;
    }
}

TEST(SpanishNumberWords, FractionalDigits) {
    using es::taggers::decimals::fractional;
    using es::taggers::decimals::fractional_cost;
    // Up to three digits read as one number, with a leading zero said apart: "05" is "cero cinco".
    // Longer strings are cut into pairs from the left, so "14159" becomes 14, 15 and 9. An inner
    // pair takes its full form and only the last stays short: "2121" gives "veintiuno veintiún".
    const struct {
        const char * digits;
        const char * words;
        int64_t      cost;
    } cases[] = {
        {"5", "cinco", -10},
        {"05", "cero cinco", 0},
        {"0", "cero", -10},
        {"10", "diez", -20},
        {"50", "cincuenta", -20},
        {"100", "cien", 10},
        {"125", "ciento veinticinco", 10},
        {"1250", "doce cincuenta", -20},
        {"1416", "catorce dieciséis", -20},
        {"14159", "catorce quince nueve", -20},
        {"2121", "veintiuno veintiún", -20},
    };
    for (const auto & c : cases) {
        const std::optional<es::taggers::decimals::Fractional> f = fractional(c.digits);
        ASSERT_TRUE(f) << c.digits;
        EXPECT_EQ(f->words, c.words);
        EXPECT_EQ(f->cost, c.cost) << c.digits;
        EXPECT_EQ(fractional_cost(c.digits), c.cost) << c.digits;
    }
    // The pairs would be 12 and 03, and a later pair that starts with zero has no reading. The
    // words and the cost must refuse the same strings.
    EXPECT_FALSE(fractional("1203"));
    EXPECT_FALSE(fractional_cost("1203"));
    EXPECT_FALSE(fractional_cost(""));
}

TEST(SpanishNumberWords, OrdinalWordsAndMerge) {
    using es::taggers::ordinal::graph_digits;
    // From 2000 on, the count of thousands is glued to "milésimo" and loses its accent: 22000
    // gives "veintidosmilésimo". 1000 itself takes no count, and in 120000 only the last word of
    // the count is joined.
    const std::pair<const char *, const char *> cases[] = {
        {"1", "primero"},       {"18", "decimoctavo"},           {"21", "vigesimoprimero"},
        {"31", "trigésimo primero"}, {"101", "centésimo primero"}, {"1000", "milésimo"},
        {"1001", "milésimo primero"}, {"2000", "dosmilésimo"},     {"22000", "veintidosmilésimo"},
        {"120000", "ciento veintemilésimo"},
    };
    for (const auto & [digits, words] : cases) {
        const std::optional<es::taggers::ordinal::Words> w = graph_digits(digits);
        ASSERT_TRUE(w) << digits;
        EXPECT_EQ(w->words, words);
    }
    // One million is past the range of the ordinal words.
    EXPECT_FALSE(graph_digits("1000000"));
    // The merge writes a denominator as one word: " y " becomes "i", accents before the joint go,
    // and a doubled "a" shrinks to one, so "treinta avos" gives "treintavos".
    const std::pair<const char *, const char *> merges[] = {
        {"treinta y dos avos", "treintaidosavos"},
        {"dieciséis avos", "dieciseisavos"},
        {"treinta avos", "treintavos"},
        {"dos millonésimos", "dosmillonésimos"},
    };
    for (const auto & [in, out] : merges) {
        EXPECT_EQ(es::verbalizers::fraction::merge(in), out) << in;
    }
}

TEST(SpanishNumberWords, MeasureUnitsAndExpressions) {
    namespace measure = es::taggers::measure;
    // Reduces each reading that starts at position 0 to its tag text and end, leaving the weight
    // out of the comparison.
    const auto names = [](const std::u32string & chars, bool plural, std::optional<bool> compound) {
        std::vector<std::pair<std::string, size_t>> out;
        for (const measure::Reading & r : measure::units(chars, 0, plural, compound)) {
            out.emplace_back(r.text, r.end);
        }
        return out;
    };
    using Names = std::vector<std::pair<std::string, size_t>>;
    EXPECT_EQ(names(U"km", true, std::nullopt), (Names{{"units: \"kilómetros\"", 2}}));
    EXPECT_EQ(names(U"km", false, std::nullopt), (Names{{"units: \"kilómetro\"", 2}}));
    // Every prefix that is a unit gives its own reading, the shorter first: "km" ends at 2, "km²"
    // at 3.
    EXPECT_EQ(names(U"km²", true, std::nullopt),
              (Names{{"units: \"kilómetros\"", 2}, {"units: \"kilómetros\u00A0cuadrados\"", 3}}));
    EXPECT_EQ(names(U"km/h", true, true),
              (Names{{"units: \"kilómetros\"", 2}, {"units: \"kilómetros\u00A0por\u00A0hora\"", 4}}));
    // With no value for compound, the slash isn't followed and only "km" is read. With true, as
    // above, the whole "km/h" comes too; with false, as below, a text that starts at the slash
    // reads "por hora".
    EXPECT_EQ(names(U"km/h", true, std::nullopt), (Names{{"units: \"kilómetros\"", 2}}));
    EXPECT_EQ(names(U"/h", false, false), (Names{{"units: \"por\u00A0hora\"", 2}}));
    EXPECT_EQ(names(U"%", true, true), (Names{{"units: \"por\u00A0ciento\"", 1}}));
    // Units are matched by case, so "KM" is none.
    EXPECT_TRUE(names(U"KM", true, true).empty());

    const std::u32string sum = U"2 + 3 - 1";
    std::vector<std::string> texts;
    // The chain extends the readings of the first number and keeps each partial sum, so "2 + 3 -
    // 1" yields one reading per step. The final 1 has two forms, which doubles the last step.
    for (const measure::Reading & r : measure::chain(sum, measure::math_numbers(sum, 0))) {
        texts.push_back(r.text);
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"dos", "dos más tres", "dos más tres menos uno", "dos más tres menos un"}));
    const std::vector<measure::Reading> one = measure::math_numbers(U"1", 0);
    ASSERT_EQ(one.size(), 2u);
    EXPECT_EQ(one[0].text, "uno");
    // A 1 reads both as "uno" and as the short "un"; the weights, -1000000 against 0, tell the two
    // apart, with "uno" listed first.
    EXPECT_EQ(one[0].weight, -1000000);
    EXPECT_EQ(one[1].text, "un");
    EXPECT_EQ(one[1].weight, 0);
}
