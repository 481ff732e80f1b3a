// The Arabic measure, range, Roman numeral, address, serial and telephone readers:
// their tables, their candidates and the words they write.

#include "ar-candidates.h"
#include "lang/ar/electronic.h"
#include "lang/ar/measure.h"
#include "lang/ar/range.h"
#include "lang/ar/roman.h"
#include "lang/ar/serial.h"
#include "lang/ar/telephone.h"
#include "tag.h"
#include "text.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

namespace ar = talvex_textnorm::lang::ar;
namespace text = talvex_textnorm::text;
namespace tag = talvex_textnorm::tag;
using ar_test::arabic;
using ar_test::Classifier;

const Classifier & classifier(size_t index) {
    // The index is a position in the grammar's classifier list, so the constants below must follow
    // any change to that order.
    return *arabic().classifiers()[index];
}

constexpr size_t MEASURE = 4;
constexpr size_t RANGE = 9;
constexpr size_t ELECTRONIC = 11;

// Weights are dropped, so the tests built on this pin where a candidate ends and which id it has,
// not how it ranks. Ends are exclusive and count code points from the start of the text.
std::vector<std::pair<size_t, int32_t>> ends_and_ids(const Classifier & c, const std::u32string & chars, size_t start) {
    std::vector<std::pair<size_t, int32_t>> result;
    for (const auto & [end, weight, id] : ar_test::spans(c, chars, start)) {
        result.emplace_back(end, id);
    }
    return result;
}

std::string materialized(const Classifier & c, const std::u32string & chars, size_t end, int32_t id) {
    return ar_test::materialized(c, chars, 0, end, id);
}

bool has(const std::vector<std::pair<size_t, int32_t>> & found, size_t end, int32_t id) {
    return std::find(found.begin(), found.end(), std::make_pair(end, id)) != found.end();
}

std::string value_of(const text::Table & table, const std::string & key, size_t row = 0) {
    const text::RowRange rows = table.exact(key);
    if (rows.size() <= row) {
        return "<none>";
    }
    auto it = rows.begin();
    for (size_t i = 0; i < row; ++i) {
        ++it;
    }
    return (*it).value;
}

TEST(ArClasses, UnitTablesDeriveEveryPerUnitForm) {
    const text::Table & units = ar::measure::units();
    // These counts cover the whole derived table, so a single row gained or lost fails here even
    // when the sampled keys below still match.
    EXPECT_EQ(units.rows.size(), 87152u);
    EXPECT_EQ(ar::measure::measurements().rows.size(), 208u);
    EXPECT_EQ(value_of(units, "km"), "كيلومتر");
    EXPECT_EQ(value_of(units, "/km"), "في\u00A0كيلومتر");
    EXPECT_EQ(value_of(units, "km/"), "كيلومتر\u00A0في");
    EXPECT_EQ(value_of(units, "m/kg"), "متر\u00A0في\u00A0كيلوغرام");
    EXPECT_EQ(value_of(units, "°C"), "درجة\u00A0مئوية");
    EXPECT_EQ(value_of(units, "km/h"), "كيلومتر\u00A0في\u00A0الساعة");
    // The same letters split in two ways, so this key has two rows whose order is fixed here:
    // metre watt first, milliwatt second.
    EXPECT_EQ(value_of(units, "mW/", 0), "متر\u00A0واط\u00A0في");
    EXPECT_EQ(value_of(units, "mW/", 1), "ملي\u00A0واط\u00A0في");
    // The percent sign is checked in its ASCII and Arabic forms, and U+2126 is written as an
    // escape because it looks like the Greek omega beside it.
    for (const char32_t c : {U'%', U'/', U'k', U'°', U'م', U'Ω', U'\u2126', U'٪'}) {
        EXPECT_TRUE(ar::measure::is_unit_initial(c)) << static_cast<uint32_t>(c);
    }
    EXPECT_FALSE(ar::measure::is_unit_initial(U'x'));
}

TEST(ArClasses, MeasureCandidatesAndTags) {
    const Classifier & measure = classifier(MEASURE);
    // One space at most may stand between number and unit, and the unit has to reach the end of
    // its word: "5 kmh" gives nothing at all, not a shorter match on "km". Starting at 1 in "a5
    // km" also gives nothing, because a letter stands before the digit.
    EXPECT_TRUE(has(ends_and_ids(measure, U"5km", 0), 3, 0));
    EXPECT_TRUE(has(ends_and_ids(measure, U"5 km", 0), 4, 0));
    EXPECT_TRUE(ends_and_ids(measure, U"5  km", 0).empty());
    EXPECT_TRUE(ends_and_ids(measure, U"5 kmh", 0).empty());
    EXPECT_TRUE(ends_and_ids(measure, U"10xy", 0).empty());
    EXPECT_TRUE(ends_and_ids(measure, U"3-D", 0).empty());
    EXPECT_TRUE(ends_and_ids(measure, U"F-16", 0).empty());
    EXPECT_TRUE(ends_and_ids(measure, U"Covid-007", 0).empty());
    EXPECT_TRUE(ends_and_ids(measure, U"a5 km", 1).empty());
    // The words agree with each other: five is "خمس" before degrees but "خمسة" with kilometres,
    // and the unit turns plural here, where the unit table holds the singular "درجة".
    EXPECT_EQ(materialized(measure, U"-5 °C", 5, 0),
              "measure { cardinal { negative: \"true\" integer: \"خمس\" } units: \"درجات\u00A0مئوية\" }");
    EXPECT_EQ(materialized(measure, U"5-10 km", 7, 0),
              "measure { cardinal { integer: \"خمسة إلى عشرة\" } units: \"كيلومترات\" }");
    // With the unit written first, the fields keep that order and the unit stays singular. The end
    // is 4: two letters, a space and a digit. The same shape with 1 gives no candidate, as the
    // last check of this test shows.
    EXPECT_EQ(materialized(measure, U"كم 5", 4, 0), "measure { units: \"كيلومتر\" cardinal { integer: \"خمسة\" } }");
    EXPECT_EQ(materialized(measure, U"64-bit", 6, 0), "measure { cardinal { integer: \"أربعة وستون\" } units: \"bit\" }");
    EXPECT_EQ(materialized(measure, U"10X", 3, 0), "measure { cardinal { integer: \"عشرة\" } units: \"X\" }");
    EXPECT_TRUE(ends_and_ids(measure, U"كم 1", 0).empty());
}

TEST(ArClasses, MeasureVerbalizerSaysTheNumberFirst) {
    const auto spoken = [](const std::string & tags) {
        const std::optional<std::vector<tag::FieldList>> tokens = tag::parse(tags);
        const std::optional<std::string> words = tokens ? arabic().verbalize((*tokens)[0]) : std::nullopt;
        return words ? *words : "<none>";
    };
    // The fields are taken in the order written, so units ahead of the cardinal are refused, as is
    // a money field in the cardinal's place. preserve_order and field_order change nothing in the
    // spoken words.
    const std::pair<std::string, std::string> cases[] = {
        {"measure { cardinal { integer: \"خمسة\" } units: \"متر\" }", "خمسة متر"},
        {"measure { units: \"متر\" cardinal { integer: \"خمسة\" } }", "<none>"},
        {"measure { cardinal { integer: \"خمسة\" } units: \"متر\" preserve_order: true }", "خمسة متر"},
        {"measure { cardinal { integer: \"خمسة\" } units: \"متر\" field_order: \"1\" }", "خمسة متر"},
        {"measure { cardinal { negative: \"true\" integer: \"خمسة\" } units: \"متر\" }", "سالب خمسة متر"},
        {"measure { money { integer: \"خمسة\" } units: \"متر\" }", "<none>"},
    };
    for (const auto & [tags, words] : cases) {
        EXPECT_EQ(spoken(tags), words) << tags;
    }
}

TEST(ArClasses, RangeCandidateIds) {
    const Classifier & range = classifier(RANGE);
    const auto ids = [&](const std::u32string & text) { return ends_and_ids(range, text, 0); };
    EXPECT_TRUE(has(ids(U"10-20"), 5, 4));
    EXPECT_TRUE(has(ids(U"1,2,3"), 5, 2));
    EXPECT_FALSE(has(ids(U"1,2,3"), 5, 4));
    // Three digits and four joined by a plain hyphen are refused, while spaces around the hyphen
    // or an en dash make the same numbers a range.
    EXPECT_TRUE(ids(U"555-1234").empty());
    EXPECT_TRUE(has(ids(U"555 - 1234"), 10, 4));
    EXPECT_TRUE(has(ids(U"555–1234"), 8, 4));
    // Refused in turn: a leading zero, a seven-digit bound, a space on one side of the hyphen
    // only, and two numbers joined by a comma, where three were accepted above.
    for (const std::u32string text : {U"05-10", U"1234567-8", U"10- 20", U"1,234", U"10 -20"}) {
        EXPECT_TRUE(ids(text).empty());
    }
    // The id depends on where the currency stands: 1 for a sign before the first amount only, 5
    // for a currency before both, 6 for a sign after the last or after both. A code such as USD is
    // not interchangeable with the sign, as "USD10-20" and "10-20USD" show.
    EXPECT_TRUE(has(ids(U"$10-20"), 6, 1));
    EXPECT_TRUE(ids(U"$12345-20").empty());
    EXPECT_FALSE(has(ids(U"USD10-20"), 8, 1));
    EXPECT_TRUE(has(ids(U"USD10-USD20"), 11, 5));
    EXPECT_TRUE(has(ids(U"$ 10 - $ 20"), 11, 5));
    EXPECT_TRUE(has(ids(U"10-20 $"), 7, 6));
    EXPECT_TRUE(has(ids(U"10$-20$"), 7, 6));
    EXPECT_TRUE(ids(U"10-20USD").empty());
    const std::vector<std::pair<size_t, int32_t>> times = ids(U"10:00 - 11:30");
    // ASSERT leaves the test on an empty list, which the access to times[0] below could not
    // survive.
    ASSERT_FALSE(times.empty());
    EXPECT_EQ(times[0], std::make_pair(size_t{13}, int32_t{8}));
    EXPECT_TRUE(ids(U"10:00:00-11:00:00").empty());
    EXPECT_EQ(ar::range::amount_value("20K"), 20000u);
    EXPECT_EQ(ar::range::amount_value(" +7 "), 7u);
}

TEST(ArClasses, RomanNumeralValues) {
    // Irregular spellings have values too. The results agree with subtracting a letter that is
    // smaller than its right neighbour: "IC" is 100 - 1, "VX" is 10 - 5, and "MCMXC" is 1000 +
    // (1000 - 100) + (100 - 10) = 1990.
    const std::pair<std::u32string, uint32_t> cases[] = {
        {U"XXI", 21}, {U"XIV", 14}, {U"IIII", 4}, {U"VX", 5}, {U"IC", 99}, {U"IM", 999}, {U"MCMXC", 1990},
    };
    for (const auto & [letters, value] : cases) {
        EXPECT_EQ(ar::roman::numeral_value(letters), value);
    }
}

TEST(ArClasses, ElectronicSpellingAndCandidates) {
    // Digits are read one by one and signs by name. An ending is replaced by an Arabic word only
    // in some cases: "com" is, "sale" stays as written.
    EXPECT_EQ(ar::electronic::spell("user.name99"), "user نقطة name تسعة تسعة");
    EXPECT_EQ(ar::electronic::spell("example.com/a?b=1"),
              "example نقطة كوم شرطة مائلة a علامة استفهام b يساوي واحد");
    EXPECT_EQ(ar::electronic::spell("a#b"), "a هاش b");
    EXPECT_EQ(ar::electronic::spell("example.sale"), "example نقطة sale");
    const Classifier & electronic = classifier(ELECTRONIC);
    const auto ids = [&](const std::u32string & text) { return ends_and_ids(electronic, text, 0); };
    // One span can carry several ids, here 0 and 2, so a check on the end alone would not tell the
    // readings apart.
    EXPECT_TRUE(has(ids(U"www.example.com"), 15, 0));
    EXPECT_TRUE(has(ids(U"www.example.com"), 15, 2));
    EXPECT_TRUE(ids(U"https://a.b").empty());
    EXPECT_TRUE(has(ids(U"https://a.bc"), 12, 0));
    EXPECT_TRUE(ids(U"a..com").empty());
    EXPECT_TRUE(ids(U"EXAMPLE.COM").empty());
    // Id 3 covers four numbers: in "1.2.3.4.5" it ends at 7, after the 4, and "1.2.3" is too
    // short.
    EXPECT_FALSE(has(ids(U"1.2.3.4.5"), 9, 3));
    EXPECT_TRUE(has(ids(U"1.2.3.4.5"), 7, 3));
    EXPECT_TRUE(ids(U"1.2.3").empty());
    // These two rule out only a candidate that reaches the last digit of the port; a shorter one
    // would still pass. Five digits are accepted to the end, at 7 + 5 + 1 + 5 = 18.
    EXPECT_FALSE(has(ids(U"a@example.com:1234567"), 21, 1));
    EXPECT_FALSE(has(ids(U"http://x.com:123456"), 19, 0));
    EXPECT_TRUE(has(ids(U"http://x.com:12345"), 18, 0));
    EXPECT_EQ(materialized(electronic, U"https://www.example.com/a", 25, 0),
              "electronic { protocol: \"https://www.\" domain: \"example.com/a\" preserve_order: true }");
}

TEST(ArClasses, SerialSegmentsAndTelephoneDigits) {
    EXPECT_EQ(ar::serial::spell_alpha_seg("AB"), "إيه بي");
    EXPECT_EQ(ar::serial::spell_alpha_seg("COVID"), "COVID");
    // A leading zero forces reading digit by digit, as the four digits of "2024" do, while "12" is
    // read as a number. An empty string gives the word for zero.
    EXPECT_EQ(ar::serial::spell_serial_num("05"), "صفر خمسة");
    EXPECT_EQ(ar::serial::spell_serial_num("12"), "اثنا عشر");
    EXPECT_EQ(ar::serial::spell_serial_num("2024"), "اثنان صفر اثنان أربعة");
    EXPECT_EQ(ar::serial::spell_serial_num(""), "صفر");
    EXPECT_EQ(ar::telephone::spell_digits("(02) 1-2"), "صفر اثنان واحد اثنان");
    // Field order matters to the telephone verbalizer: a number part ahead of the country code
    // yields no words.
    const tag::FieldList reversed = {{"number_part", tag::Value::string("واحد")},
                                     {"country_code", tag::Value::string("زائد")}};
    EXPECT_FALSE(ar::telephone::verbalize(reversed).has_value());
}

}  // namespace
