// Hebrew number words and the readings of the number categories, as module results.

#include "he-readings.h"
#include "lang/he/cardinal.h"
#include "lang/he/date.h"
#include "lang/he/decimal.h"
#include "lang/he/fraction.h"
#include "lang/he/measure.h"
#include "lang/he/money.h"
#include "lang/he/ordinal.h"
#include "lang/he/time.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace he = talvex_textnorm::lang::he;

using he_test::Pairs;
using he_test::pairs;

// Each expected reading derived from the number-word rules: units, teens, tens with the
// conjunction, hundreds, the thousands table, multipliers of a thousand, million and
// billion, and the gender of the last group.
TEST(HeNumbers, CardinalWordsCrossEveryRule) {
    const struct {
        // Commas change the reading of long numbers. Thirteen digits in a row are spelled out
        // digit by digit, while "2,000,000,000,000" is read in trillions. Twelve digits without
        // commas, as in 999999999999, still read as a count.
        const char * digits;
        // The gender reaches only the last group. "21" ends in a feminine or masculine one
        // depending on this flag, but "21000" has a masculine one before the word for thousand
        // even when the flag is false. Round numbers such as 20 or 100 have no gendered ending.
        bool masculine;
        const char * words;
    } cases[] = {
        {"0", false, "אפס"},
        {"1", false, "אחת"},
        {"1", true, "אחד"},
        {"2", true, "שניים"},
        {"10", false, "עשר"},
        {"10", true, "עשרה"},
        {"12", false, "שתים עשרה"},
        {"15", true, "חמישה עשר"},
        {"20", false, "עשרים"},
        {"21", false, "עשרים ואחת"},
        {"21", true, "עשרים ואחד"},
        {"100", false, "מאה"},
        {"105", false, "מאה וחמש"},
        {"125", false, "מאה ועשרים וחמש"},
        {"200", false, "מאתיים"},
        {"999", true, "תשע מאות ותשעים ותשעה"},
        {"1001", false, "אלף ואחת"},
        {"1001", true, "אלף ואחד"},
        {"1020", false, "אלף ועשרים"},
        {"1100", false, "אלף מאה"},
        {"1234", false, "אלף מאתיים ושלושים וארבע"},
        {"2000", false, "אלפיים"},
        {"3000", false, "שלושת אלפים"},
        {"10000", false, "עשרת אלפים"},
        {"11000", false, "אחד עשר אלף"},
        {"21000", false, "עשרים ואחד אלף"},
        {"1000000", false, "מיליון"},
        {"2000000", false, "שני מיליון"},
        {"3000000", false, "שלושה מיליון"},
        {"1000005", false, "מיליון וחמש"},
        {"1000000000", false, "מיליארד"},
        {"2000000000", false, "שני מיליארד"},
        {"3000000000", false, "שלושה מיליארד"},
        {"999999999999", false,
         "תשע מאות ותשעים ותשעה מיליארד תשע מאות ותשעים ותשעה מיליון תשע מאות ותשעים ותשעה אלף תשע מאות ותשעים "
         "ותשע"},
        {"2,000,000,000,000", false, "שני טריליון"},
        {"1,250,000,000,000,000", false, "אלף מאתיים וחמישים טריליון"},
        {"3,000,000,000,005", true, "שלושה טריליון וחמישה"},
        {"1234567890123", false, "אחת שתיים שלוש ארבע חמש שש שבע שמונה תשע אפס אחת שתיים שלוש"},
    };
    for (const auto & c : cases) {
        EXPECT_EQ(he::cardinal::base_num(c.digits, c.masculine).value_or("<none>"), c.words)
            << c.digits << (c.masculine ? " masculine" : "");
    }
}

TEST(HeNumbers, WrittenForms) {
    // A leading zero switches to digit by digit, in feminine forms. Asked for a masculine form,
    // the same "05" yields no value at all, so callers must handle an empty result even for plain
    // digits.
    EXPECT_EQ(he::cardinal::base_num("05", false), "אפס חמש");
    EXPECT_EQ(he::cardinal::base_num("012", false), "אפס אחת שתיים");
    EXPECT_EQ(he::cardinal::base_num("05", true), std::nullopt);
    EXPECT_EQ(he::cardinal::base_num("1,234", false), "אלף מאתיים ושלושים וארבע");
    std::string zeros = "אפס";
    // The string starts with one word and the loop adds twelve more, one for each value of `i`
    // from 1 to 12. That makes thirteen, one for each zero in the input.
    for (int i = 1; i < 13; ++i) {
        zeros += " אפס";
    }
    EXPECT_EQ(he::cardinal::base_num("0000000000000", false), zeros);
    // Too long for a count, a number is read digit by digit.
    EXPECT_EQ(he::cardinal::base_num("1234567890123", true),
              "אחת שתיים שלוש ארבע חמש שש שבע שמונה תשע אפס אחת שתיים שלוש");
    // Refused are the empty string, a first group that starts with zero, groups that are too short
    // or empty, a sign, a blank and a letter. `accepts_base` and `base_num` must agree on them, so
    // that the check can stand for the reading.
    for (const char * refused : {"", "0,123", "1,23", "1,", "1,,2", "-5", "1 2", "a"}) {
        EXPECT_FALSE(he::cardinal::accepts_base(refused)) << refused;
        EXPECT_EQ(he::cardinal::base_num(refused, false), std::nullopt) << refused;
    }
}

TEST(HeNumbers, CardinalReadingsWeightsAndNames) {
    const struct {
        const char * text;
        // The order of the pairs counts as much as their content, because a reading is later
        // picked by its index. "1,234" has two: one number at 2050000, and two numbers with a
        // pause at 2250000.
        Pairs readings;
    } cases[] = {
        {"1,234", {{"אלף מאתיים ושלושים וארבע", 2050000}, {"אחת, מאתיים ושלושים וארבע", 2250000}}},
        {"-5", {{"מינוס חמש", 1950000}}},
        {"5-7", {{"חמש עד שבע", 2000000}}},
        {"3:2", {{"שלוש לשתיים", 3050000}}},
        {"1-2-3", {{"אחת שתיים שלוש", 3050000}}},
    };
    for (const auto & c : cases) {
        // The same text goes through three routes: full readings, weights alone, and one name by
        // index. They must line up entry by entry, or a weight taken from one route would be
        // matched with the words of another.
        const he::Readings readings = he::cardinal::readings(c.text);
        EXPECT_EQ(pairs(readings), c.readings) << c.text;
        std::vector<int64_t> weights;
        he::cardinal::weights(c.text, [&](int64_t w) { weights.push_back(w); });
        // ASSERT stops the test here because the loop below indexes both vectors with the same
        // `i`. With fewer weights than readings it would read past the end.
        ASSERT_EQ(weights.size(), readings.size()) << c.text;
        for (size_t i = 0; i < readings.size(); ++i) {
            EXPECT_EQ(weights[i], readings[i].weight) << c.text;
            EXPECT_EQ(he::cardinal::name_at(c.text, i), readings[i].words) << c.text;
        }
        // The first index past the last reading gives an empty optional, not an exception.
        EXPECT_EQ(he::cardinal::name_at(c.text, readings.size()), std::nullopt) << c.text;
    }
}

TEST(HeNumbers, OrdinalsDecimalsAndFractions) {
    // The dot after the digit makes it an ordinal. In the next line the written article does so,
    // and its hyphen disappears into the word.
    EXPECT_EQ(pairs(he::ordinal::readings("3.")), (Pairs{{"שלישי", 1020000}}));
    EXPECT_EQ(pairs(he::ordinal::readings("ה-5")), (Pairs{{"החמישי", 1020000}}));
    // The ordinal forms are narrow: no leading zero, no sign, not 11 or 14 in these spellings, and
    // no letter right after the digit.
    for (const char * none : {"03.", "+3.", "11.", "ה-14", "ה-5א"}) {
        EXPECT_TRUE(he::ordinal::readings(none).empty()) << none;
    }
    EXPECT_EQ(pairs(he::decimal::readings("1.5")), (Pairs{{"אחת נקודה חמש", 2950000}}));
    // Two digits after the point give two readings: digit by digit at 2950000, and as the number
    // twenty-five at 3050000. With a single digit, as in "1.5", both would be the same words, and
    // only one is returned.
    EXPECT_EQ(pairs(he::decimal::readings("1.25")),
              (Pairs{{"אחת נקודה שתיים חמש", 2950000}, {"אחת נקודה עשרים וחמש", 3050000}}));
    EXPECT_EQ(pairs(he::decimal::readings("-0.5")), (Pairs{{"מינוס אפס נקודה חמש", 2950000}}));
    // The suffix turns the number into thousands, so "5k" has the same words as 5000 would. A
    // blank before the suffix makes no difference.
    EXPECT_EQ(pairs(he::decimal::readings("5k")), (Pairs{{"חמשת אלפים", 900000}}));
    EXPECT_EQ(pairs(he::decimal::readings("5 k")), (Pairs{{"חמשת אלפים", 900000}}));
    EXPECT_EQ(pairs(he::decimal::readings("2.5M")), (Pairs{{"שתיים נקודה חמש מיליון", 1850000}}));
    EXPECT_EQ(pairs(he::decimal::readings("1.5-2.5")),
              (Pairs{{"אחת נקודה חמש עד שתיים נקודה חמש", 950000 + 1950000 + 950000}}));
    // The ends combine: two readings of 1.25 times one of 2.5 gives two.
    EXPECT_EQ(he::decimal::readings("1.25-2.5").size(), 2u);
    // A point needs digits on both sides, a second point is refused, and in a range both ends must
    // be decimals, so "1.5-2" fails.
    for (const char * none : {"1.", ".5", "1.2.3", "1.5-2"}) {
        EXPECT_TRUE(he::decimal::readings(none).empty()) << none;
    }
    EXPECT_EQ(pairs(he::fraction::readings("¾")), (Pairs{{"שלושה רבעים", 1930000}}));
    // The written-out form has a second reading that says "divided by", 100000 higher. The single
    // character has only the named form, and 5/7 only the division.
    EXPECT_EQ(pairs(he::fraction::readings("3/4")), (Pairs{{"שלושה רבעים", 1930000}, {"שלוש חלקי ארבע", 2030000}}));
    EXPECT_EQ(pairs(he::fraction::readings("5/7")), (Pairs{{"חמש חלקי שבע", 2030000}}));
    // The masculine whole number comes first and the feminine is 550000 higher. The list is shared
    // because "1½" and "1 1/2" must not differ.
    const Pairs mixed = {{"אחד וחצי", 1830000}, {"אחת וחצי", 2380000}};
    EXPECT_EQ(pairs(he::fraction::readings("1½")), mixed);
    EXPECT_EQ(pairs(he::fraction::readings("1 1/2")), mixed);
    EXPECT_EQ(he::fraction::readings("-1½").front().words, "מינוס אחד וחצי");
    // Having a small denominator is not enough for a name: 2/4 has none, though 3/4 is read as
    // three quarters above.
    EXPECT_EQ(he::fraction::named("2/4"), std::nullopt);
}

TEST(HeNumbers, DatesInOrder) {
    // A date reading is tag text, not bare words, and its words are joined by U+00A0. The escapes
    // keep that visible here, since an ordinary blank would look the same in the source but
    // compare as different.
    const std::string first = "name: \"ראשון\u00A0בינואר\u00A0אלפיים\u00A0ועשרים\"";
    const std::string day = "name: \"אחד\u00A0בינואר\u00A0אלפיים\u00A0ועשרים\"";
    // The day as a plain number comes first, and the ordinal day is 50000 higher. Leading zeros
    // and the choice of slash or dot don't change the result.
    EXPECT_EQ(pairs(he::date::readings("01/01/2020")), (Pairs{{day, 2700000}, {first, 2750000}}));
    EXPECT_EQ(pairs(he::date::readings("1.1.2020")), (Pairs{{day, 2700000}, {first, 2750000}}));
    EXPECT_EQ(he::date::readings("25/12").size(), 1u);
    EXPECT_EQ(he::date::readings("25/12")[0].weight, 1600000);
    // "12/25" fails because there is no month 25, so the day comes first. Outer blanks, blanks
    // around the hyphen of a year range and one-digit fields in the year-first form are refused
    // too.
    for (const char * none : {"12/25", "5/12", "25.12", "5 5", " 5 במאי", "2020 - 2021", "B.C.E.", "שנות ה-2030",
                              "2020-1-1"}) {
        EXPECT_TRUE(he::date::readings(none).empty()) << none;
    }
    EXPECT_EQ(pairs(he::date::readings("2020-2021")),
              (Pairs{{"name: \"אלפיים\u00A0ועשרים\u00A0עד\u00A0אלפיים\u00A0עשרים\u00A0ואחת\"", 1820000}}));
    EXPECT_EQ(he::date::readings("January 1, 2020").size(), 2u);
    EXPECT_EQ(he::date::readings("300BC")[0].words, "name: \"שלוש\u00A0מאות\u00A0לפני\u00A0הספירה\"");
    EXPECT_EQ(he::date::readings("80s")[0].words, "name: \"שנות\u00A0השמונים\"");
    EXPECT_EQ(he::date::readings("2030s")[0].words, "name: \"שנות\u00A0האלפיים\u00A0שלושים\"");
    // The year-first form gives structured fields instead of a name. They stand in written order
    // and hold ordinary blanks, so the day-first order has to come from the verbalizer.
    EXPECT_EQ(pairs(he::date::readings("2020-01-01")),
              (Pairs{{"date { year: \"אלפיים ועשרים\" month: \"בינואר\" day: \"אחד\" }", 880000},
                     {"date { year: \"אלפיים ועשרים\" month: \"בינואר\" day: \"ראשון\" }", 930000}}));
    // A leading zero is dropped for a day. Days stop at 31, so 0 and 32 give no value, nor do
    // three digits.
    EXPECT_EQ(he::date::day("02"), "שני");
    for (const char * none : {"0", "32", "123"}) {
        EXPECT_EQ(he::date::day(none), std::nullopt) << none;
    }
    EXPECT_EQ(he::date::month("00"), std::nullopt);
    EXPECT_EQ(he::date::month("13"), std::nullopt);
    EXPECT_EQ(he::date::matching_words("במאי 2020")->size(), 12u);
    // The result is a pointer and is null for the empty text, so it has to be tested before it is
    // followed.
    EXPECT_EQ(he::date::matching_words(""), nullptr);
}

TEST(HeNumbers, ClockTimesAgreeOnEveryRoute) {
    // Both readings weigh 2890000, so only their order tells them apart: the bare hour first, then
    // the one that speaks the two zeros.
    EXPECT_EQ(pairs(he::time::readings("10:00")), (Pairs{{"עשר", 2890000}, {"עשר אפס אפס", 2890000}}));
    // Minutes below ten are joined with "and" and followed by the word for minutes. From ten on,
    // as in "0:15", the number stands alone. Hour 0 is read as midnight.
    EXPECT_EQ(pairs(he::time::readings("10:05")), (Pairs{{"עשר וחמש דקות", 2890000}}));
    EXPECT_EQ(he::time::readings("0:15")[0].words, "חצות חמש עשרה");
    EXPECT_EQ(he::time::readings("07:30")[0].words, "שבע שלושים");
    EXPECT_EQ(he::time::readings("10:75")[0].words, "עשר שבעים וחמש");
    EXPECT_EQ(pairs(he::time::readings("10:20:30")), (Pairs{{"עשר עשרים ושלושים שניות", 2790000}}));
    EXPECT_EQ(he::time::readings("10:00:00").size(), 2u);
    EXPECT_EQ(pairs(he::time::readings("10:30UTC")), (Pairs{{"עשר שלושים יוטוסי", 2790000}}));
    // The second end varies fastest: index 1 pairs the bare first hour with the second reading of
    // the last one. Two readings on each side make 2 x 2 = 4, while "12:30" has a single reading
    // and leaves 2.
    EXPECT_EQ(he::time::readings("10:00-12:00")[1].words, "עשר עד שתים עשרה אפס אפס");
    EXPECT_EQ(he::time::readings("10:00-12:00").size(), 4u);
    EXPECT_EQ(he::time::readings("10:00 - 12:30").size(), 2u);
    // Refused are an hour of 25, three hour digits, minutes or seconds of one digit, a blank at
    // the end, and a zone in lower case.
    for (const char * none : {"25:00", "1:5", "123:45", "10:3", "10:30 ", "10:20:5", "10:30 utc"}) {
        EXPECT_TRUE(he::time::readings(none).empty()) << none;
    }
    for (const char * text : {"10:00", "10:00:00", "10:30 UTC", "10:00-12:00", "24:00"}) {
        std::vector<int64_t> weights;
        // The callback gets one weight for each reading, in the same order. Ranges are included
        // because their weights must come out in the order in which the two ends are combined.
        he::time::weights(text, [&](int64_t w) { weights.push_back(w); });
        const he::Readings readings = he::time::readings(text);
        ASSERT_EQ(weights.size(), readings.size()) << text;
        for (size_t i = 0; i < readings.size(); ++i) {
            EXPECT_EQ(weights[i], readings[i].weight) << text;
        }
    }
}

TEST(HeNumbers, MoneyReadings) {
    EXPECT_EQ(pairs(he::money::readings("₪1")), (Pairs{{"שקל אחד", 1920000}}));
    EXPECT_EQ(pairs(he::money::readings("₪5")), (Pairs{{"חמישה שקלים", 1920000}}));
    // The same words occur twice, 550000 apart: 2820000 and 3370000, then 2870000 and 3420000.
    // Equal words are not merged, so code that counts or indexes readings must expect duplicates.
    const Pairs hundred = {{"מאה שקלים", 2820000}, {"מאה שקל", 2870000}, {"מאה שקלים", 3370000}, {"מאה שקל", 3420000}};
    EXPECT_EQ(pairs(he::money::readings("₪100")), hundred);
    EXPECT_EQ(pairs(he::money::readings("100 ש״ח")), hundred);
    // For the dollar the singular noun comes first and the plural second, the reverse of the
    // shekel list above.
    EXPECT_EQ(he::money::readings("$100")[0].words, "מאה דולר");
    EXPECT_EQ(he::money::readings("$100")[1].words, "מאה דולרים");
    EXPECT_EQ(he::money::readings("€100").size(), 2u);
    // The two readings differ in word order and gender but not in weight, so their order in the
    // list is all that separates them.
    EXPECT_EQ(pairs(he::money::readings("£1")), (Pairs{{"פאונד אחד", 1920000}, {"אחת פאונד", 1920000}}));
    EXPECT_EQ(pairs(he::money::readings("¥500")), (Pairs{{"חמש מאות ין", 1920000}}));
    // Two digits after the point become the smaller coin: 1.50 is one dollar and fifty cents, not
    // a decimal number.
    EXPECT_EQ(he::money::readings("$1.50")[0].words, "דולר אחד וחמישים סנט");
    EXPECT_EQ(he::money::readings("£1.50")[0].words, "פאונד אחד וחמישים פני");
    EXPECT_EQ(pairs(he::money::readings("100 CHF")), (Pairs{{"מאה פרנק שוויצרי", 1820000}}));
    EXPECT_EQ(pairs(he::money::readings("Rs.100")), (Pairs{{"מאה רופי", 1920000}}));
    // The dot belongs to this currency mark; without it there is no reading.
    EXPECT_TRUE(he::money::readings("Rs100").empty());
    EXPECT_EQ(pairs(he::money::readings("$5k")), (Pairs{{"חמשת אלפים דולר", 1870000}}));
    // Which suffix goes with which currency is limited: "$5k" is read, while this sum yields
    // nothing.
    EXPECT_TRUE(he::money::readings("₪5M").empty());
    EXPECT_EQ(he::money::readings("-₪5")[0].words, "מינוס חמישה שקלים");
    EXPECT_EQ(he::money::readings("₪30/h")[0].words, "שלושים שקלים לשעה");
    for (const char * range : {"₪10-₪20", "₪10-20", "10-₪20", "10-20 ₪"}) {
        bool found = false;
        // Searches the whole list, since the position of this reading may differ between the four
        // spellings. Words and weight must match in the same entry.
        for (const he::Reading & r : he::money::readings(range)) {
            found = found || (r.words == "עשרה עד עשרים שקלים" && r.weight == 1860000);
        }
        EXPECT_TRUE(found) << range;
    }
    EXPECT_FALSE(he::money::readings("100 דולרים").empty());
}

TEST(HeNumbers, MeasureReadings) {
    // The list is not sorted by weight: the plural comes last although its 1780000 is the lowest.
    // Code that wants the lowest weight must look through all entries and not take the first.
    EXPECT_EQ(pairs(he::measure::readings("5 km")), (Pairs{{"חמישה קילומטר", 2780000},
                                                          {"חמש קילומטר", 2880000},
                                                          {"חמישה קילומטרים", 1780000}}));
    EXPECT_EQ(pairs(he::measure::readings("5km")), pairs(he::measure::readings("5 km")));
    EXPECT_EQ(he::measure::readings("1 km").size(), 3u);
    // A leading zero is read digit by digit, which leaves only the form with weight 2880000, the
    // same as the feminine reading of "5 km".
    EXPECT_EQ(pairs(he::measure::readings("03 km")), (Pairs{{"אפס שלוש קילומטר", 2880000}}));
    EXPECT_EQ(he::measure::readings("-5°C").back().words, "מינוס חמש מעלות צלזיוס");
    EXPECT_EQ(he::measure::readings("-5°C").back().weight, 1800000);
    const he::Readings range = he::measure::readings("3-5 ק״ג");
    // ASSERT guards the calls to `front` and `back` below, which are undefined on an empty vector.
    ASSERT_EQ(range.size(), 5u);
    EXPECT_EQ(range.front().words, "שלושה עד חמישה קילוגרם");
    EXPECT_EQ(range.back().words, "שלושה עד חמישה קילוגרמים");
    EXPECT_EQ(range.back().weight, 1750000);
    EXPECT_EQ(pairs(he::measure::readings("3 - 5 ק״ג")), pairs(range));
    EXPECT_EQ(he::measure::readings("36.6°C").size(), 1u);
    EXPECT_TRUE(he::measure::readings("km").empty());
    // The flag tells a whole unit from a mere beginning: "km" can stand alone, while "km/" has to
    // be followed by more. `at` throws if either key is absent.
    EXPECT_EQ(he::measure::unit_prefixes().at("km/"), false);
    EXPECT_EQ(he::measure::unit_prefixes().at("km"), true);
}

}  // namespace
