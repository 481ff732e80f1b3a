// The Punjabi readers at function level: number weights, the texts each tagger refuses,
// the weights the costing reads, and the verbalizer's checks of token shapes.

#include "lang/pa/commerce.h"
#include "lang/pa/date_time.h"
#include "lang/pa/graph_utils.h"
#include "lang/pa/numeric.h"
#include "lang/pa/verbalize.h"
#include "tag.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

namespace {

using namespace talvex_textnorm;
using namespace talvex_textnorm::lang::pa;

// A power of ten in this table weighs -100000 for each of its zeros: 10 gives -100000, 1000 gives
// -300000, and a one with twelve zeros -1200000. The weight is still no plain count of zeros, for
// 110 has one and weighs 0, while 1234567 has none and weighs -200000.
TEST(PaNumberWords, WeightsOfTheComposition) {
    const std::pair<const char *, int64_t> cases[] = {
        {"7", 0},
        {"10", -100000},
        {"100", -200000},
        {"105", -100000},
        {"110", 0},
        {"1000", -300000},
        {"2500", -200000},
        {"100000", -500000},
        {"100500", -400000},
        {"1234567", -200000},
        {"1000000000000", -1200000},
        {"9999999999999", -500000},
        {"00", 500000},
        {"1,234", 0},
    };
    for (const auto & [text, weight] : cases) {
        // The weight can be had alone or together with the words, and both ways must agree, or a
        // span would be costed differently from the reading it gets.
        EXPECT_EQ(graph_utils::number_weight(text), std::optional<int64_t>(weight)) << text;
        // An ASSERT, because the next line dereferences the result; a failure here ends the test
        // and leaves the later rows unchecked.
        ASSERT_TRUE(graph_utils::number(text)) << text;
        EXPECT_EQ(graph_utils::number(text)->weight, weight) << text;
    }
}

TEST(PaNumberWords, RefusedDigitStrings) {
    // Fourteen digits are one more than the longest number in the table above. The comma rows
    // break the grouping: a last group of two or four digits, a first group of four, an empty
    // group, a leading zero. The row before the empty string puts a Gurmukhi two after an ASCII
    // one.
    for (const char * text : {"12345678901234", "1,2345", "1234,567", "1,00,00", "1,,234", "0,123", "1\u0A68", "", "12a"}) {
        EXPECT_FALSE(graph_utils::number(text)) << text;
        EXPECT_FALSE(graph_utils::number_weight(text)) << text;
    }
    // The general number reader does take 00, with the weight 500000 above; the cardinal does not.
    EXPECT_FALSE(graph_utils::cardinal("00"));
    // A leading zero turns the text into a row of digits, so fourteen of them are read here, one
    // word each, though fourteen digits without the zero are refused.
    EXPECT_EQ(graph_utils::number("01234567890123")->words,
              "ਸਿਫ਼ਰ ਇੱਕ ਦੋ ਤਿੰਨ ਚਾਰ ਪੰਜ ਛੇ ਸੱਤ ਅੱਠ ਨੌਂ ਸਿਫ਼ਰ ਇੱਕ ਦੋ ਤਿੰਨ");
    // Gurmukhi zeros after an ASCII one are accepted and give one hundred, unlike the Gurmukhi two
    // in the refused list.
    EXPECT_EQ(graph_utils::number("1\u0A66\u0A66")->words, "ਇੱਕ ਸੌ");
    EXPECT_EQ(graph_utils::number("1234")->words, graph_utils::number("1,234")->words);
    EXPECT_EQ(graph_utils::digitwise("\u0A66\u0A6D"), std::optional<std::string>("ਸਿਫ਼ਰ ਸੱਤ"));
}

TEST(PaTaggers, TextsWithoutAReading) {
    using Tagger = std::optional<std::string> (*)(std::string_view);
    // Many rows differ by little from a text that is read in the next test. 5 ਲੱਖ with a blank is
    // no decimal, 5ਲੱਖ is; 1990s is no measure, 1990 s is; 7:5 lacks the second minute digit that
    // 7:05 has. Loosening a tagger for one form can let its neighbour in, and then two classes
    // claim the same text.
    const std::pair<Tagger, const char *> cases[] = {
        {numeric::ordinal_tag, "5"},        {numeric::decimal_tag, "5."},       {numeric::decimal_tag, ".5"},
        {numeric::decimal_tag, "1,2345.5"}, {numeric::decimal_tag, "5 ਲੱਖ"},     {numeric::cardinal_tag, "5-"},
        {numeric::cardinal_tag, "5-3=2"},   {numeric::cardinal_tag, "1-2-3"},   {numeric::cardinal_tag, "- 5+3"},
        {numeric::fraction_tag, "1 /2"},    {numeric::fraction_tag, "100¾"},    {numeric::fraction_tag, "~1/2"},
        {commerce::money_tag, "1 ਰੁਪਏ"},     {commerce::money_tag, "$"},         {commerce::money_tag, "$. "},
        {commerce::money_tag, "CHF5,25"},   {commerce::money_tag, "$5/day"},
        {commerce::measure_tag, "1990s"},   {commerce::measure_tag, "90s"},     {commerce::measure_tag, "2.kg"},
        {commerce::measure_tag, "5x"},
        {commerce::telephone_tag, "+123456"}, {commerce::telephone_tag, "5876543210"},
        {commerce::telephone_tag, "7000000000"},
        {commerce::telephone_tag, "(0)12345"}, {commerce::telephone_tag, "(0123456)12345"},
        {date_time::date_tag, "2020.01.15"}, {date_time::date_tag, "15 ਜਨਵਰੀ 20"}, {date_time::date_tag, "0 BC"},
        {date_time::date_tag, "BC"},        {date_time::date_tag, "12345 BC"},  {date_time::date_tag, "2100s"},
        {date_time::date_tag, "1995s"},     {date_time::date_tag, "10s"},       {date_time::date_tag, "\u0A6F\u0A66s"},
        {date_time::time_tag, "25:00"},     {date_time::time_tag, "10:60"},     {date_time::time_tag, "100:00"},
        {date_time::time_tag, "1030"},      {date_time::time_tag, "7:5"},       {date_time::time_tag, "3:0"},      {date_time::time_tag, "10:30:45:10"}, {date_time::time_tag, "0:30 AM"},
        {date_time::time_tag, "13:00 PM"},  {date_time::time_tag, "10:30IST"},  {date_time::time_tag, "10:30 IST am"},
        {date_time::time_tag, "10:00 AM-11:00 AM"}, {date_time::time_tag, "10:00:30-11:00"},
    };
    for (const auto & [tagger, text] : cases) {
        EXPECT_EQ(tagger(text), std::nullopt) << text;
    }
}

TEST(PaTaggers, TagTextsOfTheWorkedExamples) {
    using Tagger = std::optional<std::string> (*)(std::string_view);
    // Money fields follow the written order: 1₹ puts the amount first, $5 the currency. A comma
    // before two digits is a decimal mark, so $5,05 is five dollars and five cents, but before
    // three it groups thousands, so $5,005 is five thousand and five. A fraction of zeros is
    // dropped. The two microgram rows look alike but hold different characters, the micro sign and
    // the Greek mu.
    const std::tuple<Tagger, const char *, const char *> cases[] = {
        {numeric::ordinal_tag, "1ਵਾਂ", "ordinal { integer: \"ਪਹਿਲਾ\" }"},
        {numeric::cardinal_tag, "5ਵਾਂ", "cardinal { integer: \"ਪੰਜਵਾਂ\" }"},
        {numeric::decimal_tag, "5ਲੱਖ", "decimal { integer_part: \"ਪੰਜ\" quantity: \"ਲੱਖ\" }"},
        {numeric::decimal_tag, "1,234.5", "decimal { integer_part: \"ਇੱਕ ਹਜ਼ਾਰ ਦੋ ਸੌ ਚੌਂਤੀ\" fractional_part: \"ਪੰਜ\" }"},
        {numeric::fraction_tag, "1 / 2", "fraction { numerator: \"ਇੱਕ\" denominator: \"ਦੋ\" }"},
        {numeric::fraction_tag, "2⅓", "fraction { integer_part: \"ਦੋ\" numerator: \"ਇੱਕ\" denominator: \"ਤਿੰਨ\" }"},
        {commerce::money_tag, "1₹", "money { integer_part: \"ਇੱਕ\" currency_maj: \"ਰੁਪਏ\" }"},
        {commerce::money_tag, "$5,05",
         "money { currency_maj: \"ਡਾਲਰ\" integer_part: \"ਪੰਜ\" fractional_part: \"ਪੰਜ\" currency_min: \"ਸੈਂਟ\" }"},
        {commerce::money_tag, "$5.00", "money { currency_maj: \"ਡਾਲਰ\" integer_part: \"ਪੰਜ\" }"},
        {commerce::money_tag, "$5,00", "money { currency_maj: \"ਡਾਲਰ\" integer_part: \"ਪੰਜ\" }"},
        {commerce::money_tag, "$5,005", "money { currency_maj: \"ਡਾਲਰ\" integer_part: \"ਪੰਜ ਹਜ਼ਾਰ ਪੰਜ\" }"},
        {commerce::money_tag, "CHF5.25",
         "money { currency_maj: \"ਸਵਿਸ ਫ੍ਰੈਂਕ\" integer_part: \"ਪੰਜ\" fractional_part: \"ਦੋ ਪੰਜ\" }"},
        {commerce::money_tag, "-$5", "money { negative: \"true\" currency_maj: \"ਡਾਲਰ\" integer_part: \"ਪੰਜ\" }"},
        {commerce::money_tag, "$5-10", "money { currency_maj: \"ਡਾਲਰ\" integer_part: \"ਪੰਜ ਤੋਂ ਦਸ\" }"},
        {commerce::money_tag, "₹50/kg",
         "money { currency_maj: \"ਰੁਪਏ\" integer_part: \"ਪੰਜਾਹ\" morphosyntactic_features: \"ਪ੍ਰਤੀ ਕਿਲੋਗ੍ਰਾਮ\" }"},
        {commerce::measure_tag, "5 x", "measure { cardinal { integer: \"ਪੰਜ\" } units: \"ਬਾਈ\" }"},
        {commerce::measure_tag, "1990 s", "measure { cardinal { integer: \"ਇੱਕ ਹਜ਼ਾਰ ਨੌਂ ਸੌ ਨੱਬੇ\" } units: \"ਸਕਿੰਟ\" }"},
        {commerce::measure_tag, "5µg", "measure { cardinal { integer: \"ਪੰਜ\" } units: \"ਮਾਈਕ੍ਰੋਗ੍ਰਾਮ\" }"},
        {commerce::measure_tag, "5μg", "measure { cardinal { integer: \"ਪੰਜ\" } units: \"ਮਾਈਕ੍ਰੋਗ੍ਰਾਮ\" }"},
        {commerce::telephone_tag, "+919876543210",
         "telephone { country_code: \"ਪਲੱਸ ਨੌਂ ਇੱਕ ਨੌਂ\" number_part: \"ਅੱਠ ਸੱਤ ਛੇ ਪੰਜ ਚਾਰ ਤਿੰਨ ਦੋ ਇੱਕ ਸਿਫ਼ਰ\" }"},
        {commerce::telephone_tag, "+1 (555) 123-4567",
         "name: \"ਪਲੱਸ\u00A0ਇੱਕ\u00A0ਪੰਜ\u00A0ਪੰਜ\u00A0ਪੰਜ\u00A0ਇੱਕ\u00A0ਦੋ\u00A0ਤਿੰਨ\u00A0ਚਾਰ\u00A0ਪੰਜ\u00A0ਛੇ\u00A0ਸੱਤ\""},
        {date_time::date_tag, "2020-01-15", "date { year: \"ਦੋ ਹਜ਼ਾਰ ਵੀਹ\" month: \"ਜਨਵਰੀ\" day: \"ਪੰਦਰਾਂ\" }"},
        {date_time::date_tag, "500BC", "date { year: \"ਪੰਜ ਸੌ\" era: \"ਈਸਾ ਪੂਰਵ\" }"},
        {date_time::date_tag, "ਜਨਵਰੀ 2020 ਈ.", "date { month: \"ਜਨਵਰੀ\" year: \"ਦੋ ਹਜ਼ਾਰ ਵੀਹ\" era: \"ਈਸਵੀ\" }"},
        {date_time::date_tag, "1900s", "date { era: \"ਉੱਨੀ ਸੌ ਦਾ ਦਹਾਕਾ\" }"},
        {date_time::date_tag, "'90s", "date { era: \"ਨੱਬੇ ਦਾ ਦਹਾਕਾ\" }"},
        {date_time::time_tag, "7:05", "time { hours: \"ਸੱਤ\" minutes: \"ਪੰਜ\" }"},
        {date_time::time_tag, "12:15 am", "time { suffix: \"ਅੱਧੀ ਰਾਤ\" hours: \"ਬਾਰਾਂ\" minutes: \"ਪੰਦਰਾਂ\" }"},
        {date_time::time_tag, "12:15 pm", "time { suffix: \"ਦੁਪਹਿਰੇ\" hours: \"ਬਾਰਾਂ\" minutes: \"ਪੰਦਰਾਂ\" }"},
        {date_time::time_tag, "10:30PM", "time { suffix: \"ਰਾਤੀਂ\" hours: \"ਦਸ\" minutes: \"ਤੀਹ\" }"},
        {date_time::time_tag, "10:30 CEST", "time { hours: \"ਦਸ\" minutes: \"ਤੀਹ\" zone: \"ਸੀ ਈ ਐਸ ਟੀ\" }"},
    };
    for (const auto & [tagger, text, tag] : cases) {
        // The whole string is compared, so field order, blanks and quotes are part of what the
        // taggers must keep.
        EXPECT_EQ(tagger(text), std::optional<std::string>(tag)) << text;
    }
}

TEST(PaCosts, WeightsTheCostingReads) {
    // The ending takes 100000 off the weight of the number itself. The number is passed as UTF-32
    // here, and value() throws if it has no reading.
    EXPECT_EQ(numeric::ordinal_cost("121st"), graph_utils::cardinal_weight(U"121").value() - 100000);
    EXPECT_EQ(numeric::ordinal_cost("5ਵਾਂ"), -300000);
    // No ending, no ordinal: the cost is refused just as ordinal_tag refuses the text, so costing
    // and tagging agree on it.
    EXPECT_EQ(numeric::ordinal_cost("5"), std::nullopt);
    EXPECT_EQ(date_time::date_cost("15 ਜਨਵਰੀ"), 10000);
    EXPECT_EQ(date_time::date_cost("2000s"), 0);
    // The two parts cancel out, so 90s costs the same 0 as 2000s.
    EXPECT_EQ(date_time::date_cost("90s"), -100000 + 100000);
    // The fractions with halves and quarters get -100000, with or without a whole number before
    // them; 2⅓ gets nothing off.
    EXPECT_EQ(numeric::fraction_read("1/2", nullptr), -100000);
    EXPECT_EQ(numeric::fraction_read("5 1/2", nullptr), -100000);
    EXPECT_EQ(numeric::fraction_read("5¾", nullptr), -100000);
    EXPECT_EQ(numeric::fraction_read("2⅓", nullptr), 0);
    // Seconds take away the 300000, which is why 10:30:15 comes out cheaper than 10:30 in the
    // union's weights.
    EXPECT_EQ(date_time::time_read("10:30", nullptr), 300000);
    EXPECT_EQ(date_time::time_read("10:30:15", nullptr), 0);
    // The sum is -110000: the 10 brings the -100000 it has in the number table, the 5 brings 0,
    // and a further 10000 comes off.
    EXPECT_EQ(commerce::money_cost("$5-$10"), 0 - 100000 - 10000);
    EXPECT_EQ(commerce::money_cost("₹1"), -1000);
    EXPECT_EQ(commerce::measure_cost("5x3"), 0);
}

// The rows found by a first or last character are only a preselection, and the caller still has to
// compare the keys with the text.
TEST(PaIndexes, RowsByFirstAndLastCharacter) {
    const commerce::PrefixIndex & c = commerce::currency_index();
    std::vector<std::string> keys;
    for (const size_t r : c.affix_rows("Rs.5")) {
        keys.push_back(c.rows()[r].first);
    }
    // R$ and RUB share just the R with Rs.5 and are returned all the same. The order is checked
    // too: Rs. stands before Rs, so the longer key is met first and its dot is not left over.
    EXPECT_EQ(keys, (std::vector<std::string>{"Rs.", "Rs", "R$", "RUB"}));
    // The sign is both the first and the last character here, yet its row is listed once.
    EXPECT_EQ(c.affix_rows("₹5₹").size(), 1u);
    EXPECT_TRUE(c.can_start("ਰੁ"));
    EXPECT_TRUE(c.can_start("৳"));
    EXPECT_FALSE(commerce::quantity_index().can_start("x"));
    // The question is whether a key begins with this text, so one letter of ਲੱਖ is enough, while a
    // letter past its end matches no key.
    EXPECT_TRUE(commerce::quantity_index().has_prefix("ਲ"));
    EXPECT_FALSE(commerce::quantity_index().has_prefix("ਲੱਖਾ"));
    // These sizes and the ones below are fixed numbers; a new row in the tables behind them can
    // call for a new count here.
    EXPECT_EQ(commerce::currency_starts().size(), 33u);
    EXPECT_EQ(commerce::unit_ends().size(), 49u);
    // Compared as a string, so the order of the characters counts as well as the set.
    EXPECT_EQ(numeric::ordinal_chars(), U"ਲਾਜਥਵਂੇੀstndrh");
    EXPECT_EQ(date_time::day_keys().size(), 263u);
    // A text that runs on past a month's name still overlaps with it; one that shares no beginning
    // with a month does not.
    EXPECT_TRUE(date_time::month_prefixes().overlaps("ਜਨਵਰੀਆਂ"));
    EXPECT_FALSE(date_time::month_prefixes().overlaps("ਕ"));
    EXPECT_EQ(date_time::clock_key("੦੦"), std::optional<size_t>(221));
    EXPECT_EQ(date_time::clock_key("1"), std::optional<size_t>(21));
}

// The words of one token written as tag text.
std::optional<std::string> spoken(const std::string & tag_text) {
    const std::string text = "tokens { " + tag_text + " }";  // the fields are views into it
    const std::optional<std::vector<tag::FieldList>> tokens = tag::parse(text);
    // A text that does not parse gets a marker of its own. If it came back as nullopt, a misspelt
    // row in the test of refused tokens would pass as a refusal by the verbalizer.
    if (!tokens) {
        return std::string("<unparsed>");
    }
    return verbalize::split(*tokens);
}

TEST(PaVerbalizer, TokenShapes) {
    // The words need not follow the fields: a month given before its day is said after it. A zero
    // amount is left out when a minor currency follows, so only fifty cents is said, but kept when
    // the fraction has no minor unit. Letters of a fragment_id are spelled out, those of a domain
    // stay as written, and the digit becomes a word in both.
    const std::pair<const char *, const char *> cases[] = {
        {"name: \"ਦੋ\u00A0ਸ਼ਬਦ\"", "ਦੋ ਸ਼ਬਦ"},
        {"cardinal { negative: \"approx\" integer: \"ਪੰਜ\" }", "ਲਗਭਗ ਪੰਜ"},
        {"decimal { integer_part: \"ਪੰਜ\" quantity: \"ਹਜ਼ਾਰ\" }", "ਪੰਜ ਹਜ਼ਾਰ"},
        {"date { month: \"ਜਨਵਰੀ\" day: \"ਪੰਦਰਾਂ\" }", "ਪੰਦਰਾਂ ਜਨਵਰੀ"},
        {"date { year: \"ਦੋ ਹਜ਼ਾਰ\" }", "ਦੋ ਹਜ਼ਾਰ"},
        {"time { hours: \"ਦਸ\" seconds: \"ਪੰਜ\" }", "ਦਸ ਵੱਜ ਕੇ ਪੰਜ ਸਕਿੰਟ"},
        {"money { currency_maj: \"ਡਾਲਰ\" integer_part: \"ਸਿਫ਼ਰ\" fractional_part: \"ਪੰਜਾਹ\" currency_min: \"ਸੈਂਟ\" }", "ਪੰਜਾਹ ਸੈਂਟ"},
        {"money { currency_maj: \"ਡਾਲਰ\" integer_part: \"ਸਿਫ਼ਰ\" fractional_part: \"ਪੰਜ\" }", "ਸਿਫ਼ਰ ਦਸ਼ਮਲਵ ਪੰਜ ਡਾਲਰ"},
        {"telephone { number_part: \"ਇੱਕ ਦੋ  \" }", "ਇੱਕ ਦੋ"},
        {"roman { integer: \"XC\" }", "ਨੱਬੇ"},
        {"electronic { fragment_id: \"ab1\" }", "ਏ ਬੀ ਇੱਕ"},
        {"electronic { domain: \"ab1\" }", "ab ਇੱਕ"},
        {"electronic { username: \"a.b\" domain: \"x.com\" }", "a ਡਾਟ b ਐਟ x ਡਾਟ com"},
        {"electronic { protocol: \"https\" domain: \"x.org\" }", "https ਕਾਲਨ ਸਲੈਸ਼ ਸਲੈਸ਼ x ਡਾਟ org"},
    };
    for (const auto & [tag_text, words] : cases) {
        EXPECT_EQ(spoken(tag_text), std::optional<std::string>(words)) << tag_text;
    }
}

TEST(PaVerbalizer, RefusedTokens) {
    // Each row is close to a shape that is accepted. A name needs no-break spaces, a decimal needs
    // a fraction or a quantity, a date needs more than its day. The value approx is allowed on a
    // cardinal but not on a fraction, and XC is read as a roman numeral where LV is not.
    for (const char * tag_text : {
             "name: \"ਦੋ ਸ਼ਬਦ\"",
             "cardinal { negative: \"false\" integer: \"ਪੰਜ\" }",
             "decimal { integer_part: \"ਪੰਜ\" }",
             "decimal { integer_part: \"ਪੰਜ\" quantity: \"k\" }",
             "fraction { negative: \"approx\" numerator: \"ਇੱਕ\" denominator: \"ਦੋ\" }",
             "date { day: \"ਪੰਜ\" }",
             "money { integer_part: \"ਪੰਜ\" fractional_part: \"ਪੰਜ\" currency_maj: \"ਡਾਲਰ\" preserve_order: true }",
             "roman { integer: \"LV\" }",
             "electronic { domain: \"caf\u00E9\" }",
         }) {
        EXPECT_EQ(spoken(tag_text), std::nullopt) << tag_text;
    }
    // No tokens at all is a valid input and gives an empty string, which callers must keep apart
    // from nullopt, the sign of a refusal.
    EXPECT_EQ(verbalize::split({}), std::optional<std::string>(""));
}

}  // namespace
