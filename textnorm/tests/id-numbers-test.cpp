// Indonesian number words, numeric tags and money amounts, module by module.

#include "lang/id/lazy.h"
#include "lang/id/number.h"
#include "lang/id/numeric.h"
#include "lang/id/quantity.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace talvex_textnorm::lang::id;

// Flattens readings into plain pairs of text and extra cost, so one EXPECT_EQ checks the count,
// the order, the wording and the costs together. The costs are doubles compared exactly, so an
// expected 0.05 must be the very value the tagger returns.
std::vector<std::pair<std::string, double>> texts(const Readings & readings) {
    std::vector<std::pair<std::string, double>> out;
    for (const Reading & r : readings) {
        out.emplace_back(r.text, r.extra);
    }
    return out;
}

// Same flattening for amounts. These carry bare fields with no tag around them, so the rows for
// amount() start at "integer_part:" and not at "money {".
std::vector<std::pair<std::string, double>> texts(const std::vector<quantity::AmountReading> & readings) {
    std::vector<std::pair<std::string, double>> out;
    for (const quantity::AmountReading & r : readings) {
        out.emplace_back(r.fields, r.extra);
    }
    return out;
}

// Each row crosses one rule: teens, tens, hundreds, "seribu" in the thousands group only,
// and the million, billion and trillion words with "satu".
TEST(IdNumberWords, CardinalsCrossEveryRule) {
    // The keys need 64 bits: 21000000000 is already past the 32-bit range.
    const std::pair<uint64_t, const char *> cases[] = {
        {0, "nol"},
        {7, "tujuh"},
        {10, "sepuluh"},
        {11, "sebelas"},
        {12, "dua belas"},
        {19, "sembilan belas"},
        {20, "dua puluh"},
        {21, "dua puluh satu"},
        {99, "sembilan puluh sembilan"},
        {100, "seratus"},
        {101, "seratus satu"},
        {110, "seratus sepuluh"},
        {111, "seratus sebelas"},
        {200, "dua ratus"},
        {999, "sembilan ratus sembilan puluh sembilan"},
        {1000, "seribu"},
        {1001, "seribu satu"},
        {1100, "seribu seratus"},
        {2000, "dua ribu"},
        {11000, "sebelas ribu"},
        {101000, "seratus satu ribu"},
        {1000000, "satu juta"},
        {1000100, "satu juta seratus"},
        {1001000, "satu juta seribu"},
        {2500000, "dua juta lima ratus ribu"},
        {1000000000, "satu miliar"},
        {21000000000, "dua puluh satu miliar"},
        {1000000000000, "satu triliun"},
        {1250000000000000, "satu kuadriliun dua ratus lima puluh triliun"},
        {999999999999999,
         "sembilan ratus sembilan puluh sembilan triliun sembilan ratus sembilan puluh sembilan miliar sembilan ratus "
         "sembilan puluh sembilan juta sembilan ratus sembilan puluh sembilan ribu sembilan ratus sembilan puluh "
         "sembilan"},
    };
    for (const auto & [value, words] : cases) {
        // A new string for each row, because write() adds to what the string holds and never
        // clears it.
        std::string out;
        Integer::write(value, out);
        EXPECT_EQ(out, words) << value;
    }
    // Pins the appending: the "x" already in the string must survive in front of the words.
    std::string prefixed = "x";
    Integer::write(21, prefixed);
    EXPECT_EQ(prefixed, "xdua puluh satu");
}

TEST(IdNumberWords, TextReaders) {
    // An empty optional means the reader refuses the text. grouped() takes plain digits and digits
    // with separators, cardinal() plain digits only, which is why "1.000" has words in the first
    // column and none in the second.
    struct Case {
        const char *               text;
        std::optional<std::string> grouped;
        std::optional<std::string> cardinal;
    };
    // Groups after the first must have exactly three digits, so "1.00" and "1.0000" fail. A
    // leading zero fails in both readers ("007", "0.500"), though a lone "0" is read. A single
    // comma is no thousands mark ("1,000"), while several are. Length counts too: sixteen digits
    // are read with separators but refused without them, and nineteen are refused even with them.
    const Case cases[] = {
        {"0", "nol", "nol"},
        {"1000", "seribu", "seribu"},
        {"1.000", "seribu", std::nullopt},
        {"1.000.000", "satu juta", std::nullopt},
        {"1.001.000", "satu juta seribu", std::nullopt},
        {"12.345.678.901.234",
         "dua belas triliun tiga ratus empat puluh lima miliar enam ratus tujuh puluh delapan juta sembilan ratus "
         "satu ribu dua ratus tiga puluh empat",
         std::nullopt},
        {"1.250.000.000.000.000", "satu kuadriliun dua ratus lima puluh triliun", std::nullopt},
        {"1,250,000,000,000,000", "satu kuadriliun dua ratus lima puluh triliun", std::nullopt},
        {"1.000.000.000.000.000.000", std::nullopt, std::nullopt},
        {"1000000000000000", std::nullopt, std::nullopt},
        {"00", std::nullopt, std::nullopt},
        {"007", std::nullopt, std::nullopt},
        {"0.500", std::nullopt, std::nullopt},
        {"1.00", std::nullopt, std::nullopt},
        {"1.0000", std::nullopt, std::nullopt},
        {"1.", std::nullopt, std::nullopt},
        {"1..000", std::nullopt, std::nullopt},
        {"1,000", std::nullopt, std::nullopt},
        {"-1", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
    };
    for (const Case & c : cases) {
        EXPECT_EQ(number::grouped(c.text), c.grouped) << c.text;
        EXPECT_EQ(number::cardinal(c.text), c.cardinal) << c.text;
    }
    // digits() names every digit, so leading zeros are kept where cardinal() would refuse them.
    // One letter is enough to refuse the whole text.
    EXPECT_EQ(number::digits("007"), "nol nol tujuh");
    EXPECT_EQ(number::digits("0812"), "nol delapan satu dua");
    EXPECT_EQ(number::digits("08a"), std::nullopt);
}

TEST(IdNumberWords, FirstPassWritesNoWords) {
    // While this object lives the readers still decide whether a text fits but build no words. A
    // match is then an empty string and a refusal is still nullopt, so callers must test the
    // optional and not whether the string is empty.
    const lazy::Restore recognizing(true);
    EXPECT_EQ(number::grouped("1.000"), "");
    EXPECT_EQ(number::grouped("1.00"), std::nullopt);
    EXPECT_EQ(number::digits("12"), "");
}

TEST(IdNumericTags, CardinalReadings) {
    using R = std::vector<std::pair<std::string, double>>;
    EXPECT_EQ(texts(numeric::cardinal_tags("-5")), (R{{"cardinal { negative: \"true\" integer: \"lima\" }", 0}}));
    // A range's sign is its first end's.
    EXPECT_EQ(texts(numeric::cardinal_tags("-5-10")),
              (R{{"cardinal { negative: \"true\" integer: \"lima sampai sepuluh\" }", 0}}));
    // The negative field is not just a flag: a hyphen gives "true", but an approximation sign puts
    // its own word there.
    EXPECT_EQ(texts(numeric::cardinal_tags("~ 5")), (R{{"cardinal { negative: \"sekitar\" integer: \"lima\" }", 0}}));
    EXPECT_EQ(texts(numeric::cardinal_tags("±2")), (R{{"cardinal { negative: \"kurang lebih\" integer: \"dua\" }", 0}}));
    // A number with leading zeros falls back to digit by digit instead of being refused.
    EXPECT_EQ(texts(numeric::cardinal_tags("007")), (R{{"cardinal { integer: \"nol nol tujuh\" }", 0}}));
    EXPECT_EQ(texts(numeric::cardinal_tags("0")), (R{{"cardinal { integer: \"nol\" }", 0}}));
    EXPECT_EQ(texts(numeric::cardinal_tags("1.000-2.000")),
              (R{{"cardinal { integer: \"seribu sampai dua ribu\" }", 0}}));
    // After the colon "05" can only be spelled out, at 0.2. "15" can also be a number, at 0.1, so
    // the next check expects two readings with the number first.
    EXPECT_EQ(texts(numeric::cardinal_tags("3:05")), (R{{"cardinal { integer: \"tiga banding nol lima\" }", 0.2}}));
    EXPECT_EQ(texts(numeric::cardinal_tags("3:15")), (R{{"cardinal { integer: \"tiga banding lima belas\" }", 0.1},
                                                        {"cardinal { integer: \"tiga banding satu lima\" }", 0.2}}));
    EXPECT_EQ(texts(numeric::cardinal_tags("1,2,3")), (R{{"cardinal { integer: \"satu, dua, tiga\" }", 0}}));
    // Two numbers around one comma are no list, since that is the shape of a decimal such as "1,5"
    // below. A list needs more items, each well formed: "0002" spoils the next one.
    EXPECT_EQ(texts(numeric::cardinal_tags("1,2")), R{});
    EXPECT_EQ(texts(numeric::cardinal_tags("1,0002,3")), R{});
}

TEST(IdNumericTags, DecimalAndFractionReadings) {
    using R = std::vector<std::pair<std::string, double>>;
    EXPECT_EQ(texts(numeric::decimal_tags("5 juta")),
              (R{{"decimal { integer_part: \"lima\" quantity: \"juta\" preserve_order: true }", 0}}));
    EXPECT_EQ(texts(numeric::decimal_tags("1,5")),
              (R{{"decimal { integer_part: \"satu\" fractional_part: \"lima\" preserve_order: true }", 0}}));
    // A point instead of a comma fills point_part, not fractional_part, and costs 0.05 more.
    EXPECT_EQ(texts(numeric::decimal_tags("1.5")),
              (R{{"decimal { integer_part: \"satu\" point_part: \"lima\" preserve_order: true }", 0.05}}));
    EXPECT_EQ(texts(numeric::decimal_tags("1,5 jt")),
              (R{{"decimal { integer_part: \"satu\" fractional_part: \"lima\" quantity: \"juta\" preserve_order: true }",
                  0}}));
    // The number before a scale word may be neither zero nor a thousand or more, with or without
    // its separator.
    EXPECT_EQ(texts(numeric::decimal_tags("1.500 juta")), R{});
    EXPECT_EQ(texts(numeric::decimal_tags("0 juta")), R{});
    EXPECT_EQ(texts(numeric::decimal_tags("1000 juta")), R{});
    // Exactly three digits after a point look like a thousands group, so no decimal is offered.
    // With four digits, as in the next check, the group is impossible and they are read one by
    // one.
    EXPECT_EQ(texts(numeric::decimal_tags("1.234")), R{});
    EXPECT_EQ(texts(numeric::decimal_tags("1.2345")),
              (R{{"decimal { integer_part: \"satu\" point_part: \"dua tiga empat lima\" preserve_order: true }", 0.05}}));
    const std::string mixed =
        "fraction { integer_part: \"satu\" numerator: \"satu\" denominator: \"dua\" preserve_order: true }";
    for (const char * text : {"1 1/2", "1 ½", "1½"}) {
        EXPECT_EQ(texts(numeric::fraction_tags(text)), (R{{mixed, 0}})) << text;
    }
    EXPECT_EQ(texts(numeric::fraction_tags("3 / 4")),
              (R{{"fraction { numerator: \"tiga\" denominator: \"empat\" preserve_order: true }", 0}}));
    // A leading zero refuses the fraction, and a lone "½" is not mixed because no whole number
    // precedes it.
    EXPECT_EQ(texts(numeric::fraction_tags("01/2")), R{});
    EXPECT_FALSE(numeric::mixed_vulgar("½"));
}

TEST(IdMoneyAmounts, Readings) {
    using R = std::vector<std::pair<std::string, double>>;
    const std::string five_thousand = "integer_part: \"lima ribu\"";
    EXPECT_EQ(texts(quantity::amount("5.000", true)), (R{{five_thousand, 0}}));
    // The ",-" ending is dropped from the words and makes the reading slightly cheaper than the
    // bare amount.
    EXPECT_EQ(texts(quantity::amount("5.000,-", true)), (R{{five_thousand, -0.01}}));
    // Two zeros after the comma add nothing, while "50" becomes a count of sen in currency_min.
    EXPECT_EQ(texts(quantity::amount("5.000,00", true)), (R{{five_thousand, 0}}));
    EXPECT_EQ(texts(quantity::amount("5.000,50", true)),
              (R{{five_thousand + " fractional_part: \"lima puluh\" currency_min: \"sen\"", 0}}));
    // A lone zero after a point is ambiguous: it is either dropped at no cost or spoken as "nol"
    // for 0.05.
    EXPECT_EQ(texts(quantity::amount("5.0", true)),
              (R{{"integer_part: \"lima\"", 0}, {"integer_part: \"lima\" fractional_part: \"nol\"", 0.05}}));
    EXPECT_EQ(texts(quantity::amount("5.5", true)), (R{{"integer_part: \"lima\" fractional_part: \"lima\"", 0.05}}));
    // A zero whole part is left out when there are sen, and "05" is read as plain "lima". Only
    // when both parts are zero does "nol" remain.
    EXPECT_EQ(texts(quantity::amount("0,50", true)),
              (R{{"fractional_part: \"lima puluh\" currency_min: \"sen\"", 0}}));
    EXPECT_EQ(texts(quantity::amount("0,05", true)), (R{{"fractional_part: \"lima\" currency_min: \"sen\"", 0}}));
    EXPECT_EQ(texts(quantity::amount("0,00", true)), (R{{"integer_part: \"nol\"", 0}}));
    EXPECT_EQ(texts(quantity::amount("5jt", true)), (R{{"integer_part: \"lima\" quantity: \"juta\"", 0}}));
    EXPECT_EQ(texts(quantity::amount("5M", true)), (R{{"integer_part: \"lima\" quantity: \"miliar\"", 0}}));
    EXPECT_EQ(texts(quantity::amount("5K", true)), (R{{"integer_part: \"lima\" quantity: \"ribu\"", 0}}));
    // The second argument decides the letter M: miliar when true, juta when false. K is ribu
    // either way.
    EXPECT_EQ(texts(quantity::amount("5M", false)), (R{{"integer_part: \"lima\" quantity: \"juta\"", 0}}));
    EXPECT_EQ(texts(quantity::amount("5K", false)), (R{{"integer_part: \"lima\" quantity: \"ribu\"", 0}}));
    // Blanks around the dash change neither the words nor the cost of a range.
    EXPECT_EQ(texts(quantity::amount("5-10", true)), (R{{"integer_part: \"lima sampai sepuluh\"", -0.01}}));
    EXPECT_EQ(texts(quantity::amount("5 - 10", true)), (R{{"integer_part: \"lima sampai sepuluh\"", -0.01}}));
    EXPECT_EQ(texts(quantity::amount("5M - 10M", false)),
              (R{{"integer_part: \"lima miliar sampai sepuluh miliar\"", -0.01}}));
    EXPECT_EQ(texts(quantity::amount("", true)), R{});
}

// The money tagger's texts and extra costs; the first pass gives the same costs.
TEST(IdMoneyTagger, TextsAndCosts) {
    struct Case {
        const char *                                 text;
        // An empty list means the callback must not be called for this text.
        std::vector<std::pair<std::string, double>> readings;
    };
    // The blank is a no-break space, so an ordinary space in an expected text would not match.
    const std::string amerika = "dolar\u00A0Amerika";
    // Fields follow the written order, and a currency after the amount costs 0.01. IDR must stand
    // apart from the number, while ¢ may be glued behind it but not in front. The cost of the
    // amount carries through: "Rp5.5" keeps the 0.05 of its point.
    const Case cases[] = {
        {"Rp5.000", {{"money { currency_maj: \"rupiah\" integer_part: \"lima ribu\" }", 0}}},
        {"5.000 IDR", {{"money { integer_part: \"lima ribu\" currency_maj: \"rupiah\" }", 0.01}}},
        {"5.000IDR", {}},
        {"5.000 Rp", {}},
        {"5 $", {{"money { integer_part: \"lima\" currency_maj: \"dolar\" }", 0.01}}},
        {"± Rp5.000", {{"money { negative: \"kurang lebih\" currency_maj: \"rupiah\" integer_part: \"lima ribu\" }", 0}}},
        {"Rp5.000/jam",
         {{"money { currency_maj: \"rupiah\" integer_part: \"lima ribu\" morphosyntactic_features: \"per\u00A0jam\" }",
           0}}},
        {"-5 USD", {{"money { negative: \"negatif\" integer_part: \"lima\" currency_maj: \"" + amerika + "\" }", 0.01}}},
        {"¢0,50", {}},
        {"0,50¢", {{"money { fractional_part: \"lima puluh\" currency_min: \"sen\" }", 0.01}}},
        {"Rp5.5", {{"money { currency_maj: \"rupiah\" integer_part: \"lima\" fractional_part: \"lima\" }", 0.05}}},
        {"lima ribu", {}},
        {"Rp abc", {}},
    };
    for (const Case & c : cases) {
        std::vector<std::pair<std::string, double>> got;
        quantity::money(c.text, [&](std::string text, double extra) { got.emplace_back(std::move(text), extra); });
        EXPECT_EQ(got, c.readings) << c.text;
        std::vector<double> costs;
        {
            // The braces end the first-pass mode before the next row, whose full pass expects
            // words again.
            const lazy::Restore recognizing(true);
            quantity::money(c.text, [&](std::string text, double extra) {
                EXPECT_TRUE(text.empty());
                costs.push_back(extra);
            });
        }
        // This must be an ASSERT: the loop below indexes both lists by the same i, and a longer
        // costs list would read past the end of the expected readings.
        ASSERT_EQ(costs.size(), c.readings.size()) << c.text;
        for (size_t i = 0; i < costs.size(); ++i) {
            EXPECT_EQ(costs[i], c.readings[i].second) << c.text;
        }
    }
}

}  // namespace
