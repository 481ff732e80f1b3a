// Georgian number words and the readers built on them: cardinals counted in twenties,
// ordinals, grouped and zero-led digits, glued endings, numeric tags, clock times and days.

#include "lang/ka/datetime.h"
#include "lang/ka/graph_utils.h"
#include "lang/ka/numeric.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

namespace ka = talvex_textnorm::lang::ka;
namespace gu = talvex_textnorm::lang::ka::graph_utils;
namespace numeric = talvex_textnorm::lang::ka::numeric;

using Case = std::pair<const char *, const char *>;

// Each row pairs a digit text with its expected words, at a point where the counting or joining
// rule changes. Tens are counted in twenties: 99 is four twenties and nineteen, so the stem
// ოთხმოც, then და, then ცხრამეტი. In 1001000 a lone thousand after a million is still bare ათასი.
TEST(KaNumberWords, CardinalsCrossEveryRule) {
    const Case cases[] = {
        {"0", "ნული"},
        {"7", "შვიდი"},
        {"11", "თერთმეტი"},
        {"19", "ცხრამეტი"},
        // Twenty-stems: bare "ი" at an exact stem, "და" and the rest below twenty otherwise.
        {"20", "ოცი"},
        {"21", "ოცდაერთი"},
        {"35", "ოცდათხუთმეტი"},
        {"40", "ორმოცი"},
        {"59", "ორმოცდაცხრამეტი"},
        {"60", "სამოცი"},
        {"80", "ოთხმოცი"},
        {"99", "ოთხმოცდაცხრამეტი"},
        // Hundreds take "ი" alone and stand bare before what follows.
        {"100", "ასი"},
        {"101", "ას ერთი"},
        {"120", "ას ოცი"},
        {"800", "რვაასი"},
        {"999", "ცხრაას ოთხმოცდაცხრამეტი"},
        // The thousand has no count word for one; the other scales say "ერთი".
        {"1000", "ათასი"},
        {"1001", "ათას ერთი"},
        {"2000", "ორი ათასი"},
        {"2021", "ორი ათას ოცდაერთი"},
        {"21000", "ოცდაერთი ათასი"},
        {"1000000", "ერთი მილიონი"},
        {"1000001", "ერთი მილიონ ერთი"},
        {"1001000", "ერთი მილიონ ათასი"},
        {"1000000000", "ერთი მილიარდი"},
        {"1500000000", "ერთი მილიარდ ხუთასი მილიონი"},
        {"2000000000000", "ორი ტრილიონი"},
        {"999999999999999",
         "ცხრაას ოთხმოცდაცხრამეტი ტრილიონ ცხრაას ოთხმოცდაცხრამეტი მილიარდ ცხრაას ოთხმოცდაცხრამეტი მილიონ "
         "ცხრაას ოთხმოცდაცხრამეტი ათას ცხრაას ოთხმოცდაცხრამეტი"},
    };
    // The words are wrapped in an optional, so a refusal shows up as a failed row instead of an
    // empty optional being dereferenced.
    for (const auto & [digits, words] : cases) {
        EXPECT_EQ(gu::cardinal(digits), std::optional<std::string>(words)) << digits;
    }
    // Refused are the empty text, a leading zero, a letter and sixteen digits. The largest
    // accepted row has fifteen, which is 999 of the top scale word.
    for (const char * refused : {"", "07", "1000000000000000", "1a"}) {
        EXPECT_EQ(gu::cardinal(refused), std::nullopt) << refused;
    }
}

// Only the last number word turns ordinal; what precedes it stays cardinal, as in 2500: ორი ათას
// მეხუთასე. Inside a twenty-compound the მე- goes after და, so 21 is ოცდამეერთე. One is პირველი
// only when it stands alone; at the end of 101 it is მეერთე.
TEST(KaNumberWords, Ordinals) {
    const Case cases[] = {
        {"1", "პირველი"},
        {"2", "მეორე"},
        {"20", "მეოცე"},
        {"21", "ოცდამეერთე"},
        {"99", "ოთხმოცდამეცხრამეტე"},
        {"100", "მეასე"},
        {"101", "ას მეერთე"},
        {"121", "ას ოცდამეერთე"},
        {"1000", "მეათასე"},
        {"1001", "ათას მეერთე"},
        {"2000", "ორი მეათასე"},
        {"2001", "ორი ათას მეერთე"},
        {"2500", "ორი ათას მეხუთასე"},
    };
    for (const auto & [digits, words] : cases) {
        EXPECT_EQ(gu::ordinal(digits), std::optional<std::string>(words)) << digits;
    }
    // Zero has no ordinal, and 1000000 is refused here although the cardinal reader accepts it.
    for (const char * refused : {"0", "01", "1000000"}) {
        EXPECT_EQ(gu::ordinal(refused), std::nullopt) << refused;
    }
}

TEST(KaNumberWords, NumberReadings) {
    using Reading = std::optional<std::pair<std::string, double>>;
    // A reading is the words and a weight. A text led by zeros is read digit by digit at 0.1,
    // which keeps the zeros audible.
    EXPECT_EQ(gu::number("007"), Reading({"ნული ნული შვიდი", 0.1}));
    EXPECT_EQ(gu::number("00"), Reading({"ნული ნული", 0.1}));
    // The two readers part here: "00" is a reading for number but not for all_number, which does
    // take a single "0" at no cost.
    EXPECT_EQ(gu::all_number("00"), std::nullopt);
    EXPECT_EQ(gu::all_number("0"), Reading({"ნული", 0}));
    // Grouped digits weigh 0.01. The comparison of doubles is exact, so a weight that comes out of
    // rounded sums would fail even if it printed the same.
    EXPECT_EQ(gu::number("1 000 000"), Reading({"ერთი მილიონი", 0.01}));
    // The escape takes exactly four hex digits, so the text is 12, a no-break space and 345.
    EXPECT_EQ(gu::number("12\u00A0345"), Reading({"თორმეტი ათას სამას ორმოცდახუთი", 0.01}));
    // Point and comma may be mixed, and both group here: the value is 1234567, with no decimal
    // part.
    EXPECT_EQ(gu::number("1.234,567"), Reading({"ერთი მილიონ ორას ოცდათოთხმეტი ათას ხუთას სამოცდაშვიდი", 0.01}));
    // Groups reach beyond the fifteen digits of a plain cardinal. The count before the top scale
    // is then spelled as a number of its own: 1250 trillions are ათას ორას ორმოცდაათი ტრილიონი.
    EXPECT_EQ(gu::number("1 250 000 000 000 000"), Reading({"ათას ორას ორმოცდაათი ტრილიონი", 0.01}));
    EXPECT_EQ(gu::number("999 999 999 999 999 999"),
              Reading({"ცხრაას ოთხმოცდაცხრამეტი ათას ცხრაას ოთხმოცდაცხრამეტი ტრილიონ ცხრაას ოთხმოცდაცხრამეტი მილიარდ "
                       "ცხრაას ოთხმოცდაცხრამეტი მილიონ ცხრაას ოთხმოცდაცხრამეტი ათას ცხრაას ოთხმოცდაცხრამეტი",
                       0.01}));
    // In order: a group of four digits, two groups of two, a leading group of zero, a first group
    // of four, a separator at the end, seven groups where six are the most accepted above, and the
    // empty text.
    for (const char * refused :
         {"1 000 0000", "12 34", "1,23", "0,500", "1234,567", "1,000,", "1 000 000 000 000 000 000", ""}) {
        EXPECT_EQ(gu::number(refused), std::nullopt) << refused;
    }
}

// The last vowel of the number and the ending decide the join. A final ი drops before ს, ში and
// ზე, stays before დან and turns to ა before მდე. A final ა turns to ი before დან, and yields to
// the ending's own vowel in რვის. The ending თვის needs the genitive first, so it gives the same
// ათისთვის as ისთვის does.
TEST(KaNumberWords, GlueSuffix) {
    const std::pair<std::pair<const char *, const char *>, const char *> cases[] = {
        {{"ათი", "ს"}, "ათს"},           {{"ათი", "დან"}, "ათიდან"},
        {{"ათი", "მდე"}, "ათამდე"},      {{"ხუთი", "ში"}, "ხუთში"},
        {{"რვა", "დან"}, "რვიდან"},      {{"რვა", "მა"}, "რვამ"},
        {{"რვა", "ს"}, "რვას"},          {{"ცხრა", "ზე"}, "ცხრაზე"},
        {{"რვა", "ში"}, "რვაში"},        {{"რვა", "ის"}, "რვის"},
        {{"მეხუთე", "ს"}, "მეხუთეს"},    {{"მეხუთე", "მ"}, "მეხუთემ"},
        {{"მეხუთე", "ის"}, "მეხუთის"},   {{"ათი", "თვის"}, "ათისთვის"},
        {{"მეორე", "ად"}, "მეორედ"},     {{"ათი", "იანი წლები"}, "ათიანი წლები"},
        {{"სამ", "ს"}, "სამს"},          {{"ოცი", "ზე"}, "ოცზე"},
        {{"ათი", "ისთვის"}, "ათისთვის"},
    };
    for (const auto & [input, glued] : cases) {
        EXPECT_EQ(gu::glue_suffix(input.first, input.second), glued) << input.first << " + " << input.second;
    }
}

// The whole vector is compared, so these rows also fix the number of readings: one for each
// accepted text, and none for the last two.
TEST(KaNumericTags, CardinalTag) {
    using Readings = std::vector<numeric::Reading>;
    EXPECT_EQ(numeric::cardinal_tag("-5"), Readings({{"cardinal { negative: \"true\" integer: \"ხუთი\" }", 0}}));
    // A rising pair is a range: the first number takes დან and the second მდე.
    EXPECT_EQ(numeric::cardinal_tag("5-10"), Readings({{"cardinal { integer: \"ხუთიდან ათამდე\" }", 0}}));
    EXPECT_EQ(numeric::cardinal_tag("10-ში"), Readings({{"cardinal { integer: \"ათში\" }", 0.05}}));
    // The Latin s and the written-out ending must give the identical tag, with the same weight
    // below zero.
    EXPECT_EQ(numeric::cardinal_tag("1990s"),
              Readings({{"cardinal { integer: \"ათას ცხრაას ოთხმოცდაათიანი წლები\" }", -0.3}}));
    EXPECT_EQ(numeric::cardinal_tag("1990-იანი წლები"),
              Readings({{"cardinal { integer: \"ათას ცხრაას ოთხმოცდაათიანი წლები\" }", -0.3}}));
    // Groups of one digit are no thousands, so the commas part a list and stay in the spoken text.
    EXPECT_EQ(numeric::cardinal_tag("1,2,3"), Readings({{"cardinal { integer: \"ერთი, ორი, სამი\" }", 0}}));
    EXPECT_EQ(numeric::cardinal_tag("3:1"), Readings({{"cardinal { integer: \"სამი ერთი\" }", 0}}));
    // A pair that falls or is equal is no range: the numbers stand side by side without endings,
    // as they do after a colon.
    EXPECT_EQ(numeric::cardinal_tag("3-0"), Readings({{"cardinal { integer: \"სამი ნული\" }", 0}}));
    EXPECT_EQ(numeric::cardinal_tag("85-85"), Readings({{"cardinal { integer: \"ოთხმოცდახუთი ოთხმოცდახუთი\" }", 0}}));
    // An ordinal ending or a second colon leaves no cardinal reading at all.
    EXPECT_TRUE(numeric::cardinal_tag("2-ე").empty());
    EXPECT_TRUE(numeric::cardinal_tag("12:30:00").empty());
}

// A suffix is split off only when Georgian letters alone follow the hyphen. Digits, a long run of
// letters or a Latin letter in the run give an empty suffix, not an error.
TEST(KaNumericTags, SuffixAndDecimal) {
    EXPECT_EQ(numeric::split_suffix("10-ში").suffix, "ში");
    EXPECT_EQ(numeric::split_suffix("5-10").suffix, "");
    EXPECT_EQ(numeric::split_suffix("5-ააააააააააააააააა").suffix, "");
    EXPECT_EQ(numeric::split_suffix("5-აb").suffix, "");
    // A single comma is the decimal sign even before three digits, so "1,200" is a decimal. A
    // scale word alone makes one too ("3 მლნ"), and a grouped whole part brings the 0.01 of
    // grouped digits.
    const std::pair<const char *, double> accepted[] = {
        {"3,5", 0}, {"1 000,5", 0.01}, {"3 მლნ", 0}, {"3,000001", 0}, {"1,200", 0},
    };
    for (const auto & [text, weight] : accepted) {
        const numeric::Cost c = numeric::decimal_cost(text);
        EXPECT_TRUE(c.accepted) << text;
        EXPECT_EQ(c.weight, weight) << text;
    }
    // Thousands grouped with "." or with several commas are whole numbers.
    for (const char * refused : {"3", "3,0000001", "3,00", "1.200", "1,234,567", "3 6", "599 12"}) {
        // The fraction has a length limit: six digits pass above, seven do not. A fraction of
        // zeros only ("3,00") is refused, and so are blanks that do not part groups of three.
        EXPECT_FALSE(numeric::decimal_cost(refused).accepted) << refused;
    }
    // The body is the fields without the enclosing tag. Zeros that lead the fraction are said one
    // by one and the rest is one number: 05 is ნული ხუთი, but 50 is fifty.
    EXPECT_EQ(numeric::decimal_body_weight("3,05")->first, "integer_part: \"სამი\" fractional_part: \"ნული ხუთი\"");
    EXPECT_EQ(numeric::decimal_body_weight("3,50")->first, "integer_part: \"სამი\" fractional_part: \"ორმოცდაათი\"");
    EXPECT_EQ(numeric::decimal_body_weight("1,5 მლნ")->first,
              "integer_part: \"ერთი\" fractional_part: \"ხუთი\" quantity: \"მილიონი\"");
    // With a scale word and no comma there is no fractional_part field.
    EXPECT_EQ(numeric::decimal_body_weight("2 ათასი")->first, "integer_part: \"ორი\" quantity: \"ათასი\"");
    // The sign is U+2212, not the ASCII hyphen; the 0 after the escape already belongs to the
    // number.
    EXPECT_EQ(numeric::decimal_body_weight("\u22120,5")->first,
              "negative: \"true\" integer_part: \"ნული\" fractional_part: \"ხუთი\"");
}

TEST(KaNumericTags, Fractions) {
    using Readings = std::vector<numeric::Reading>;
    EXPECT_EQ(numeric::fraction_tags("½"),
              Readings({{"fraction { numerator: \"ერთი\" denominator: \"მეორედი\" }", 0}}));
    EXPECT_EQ(numeric::fraction_tags("2 ½"),
              Readings({{"fraction { integer_part: \"ორი\" numerator: \"ერთი\" denominator: \"მეორედი\" }", 0}}));
    // "23/4" can also be 2 and 3/4 written without a blank. Both readings come back with equal
    // weight, the plain fraction first.
    EXPECT_EQ(numeric::fraction_tags("23/4"),
              Readings({{"fraction { numerator: \"ოცდასამი\" denominator: \"მეოთხედი\" }", 0},
                        {"fraction { integer_part: \"ორი\" numerator: \"სამი\" denominator: \"მეოთხედი\" }", 0}}));
    const Readings thousandth = numeric::fraction_tags("1/1000");
    // A fatal check, because the next line indexes the second reading.
    ASSERT_EQ(thousandth.size(), 2u);
    EXPECT_EQ(thousandth[1].first, "fraction { numerator: \"ერთი\" denominator: \"ერთი მეათასედი\" }");
    EXPECT_EQ(numeric::fraction_tags("\u22123/4")[0].first,
              "fraction { negative: \"true\" numerator: \"სამი\" denominator: \"მეოთხედი\" }");
}

TEST(KaDateTime, ClockDayAndYearWords) {
    // Folds the optional result into one string, so that the tag fields and the spoken form are
    // checked together and a refusal is "none".
    const auto clock = [](const char * text) {
        const auto c = ka::datetime::clock(text);
        return c ? c->fields + " | " + c->spoken : std::string("none");
    };
    EXPECT_EQ(clock("9:30"), "hours: \"ცხრა\" minutes: \"ოცდაათი\" | ცხრა და ოცდაათი");
    // Zero minutes are left out, and the ending joins the last part that is said: the hours here,
    // the minutes in 10:15-მდე.
    EXPECT_EQ(clock("10:00-ზე"), "hours: \"ათზე\" | ათზე");
    EXPECT_EQ(clock("10:15-მდე"), "hours: \"ათი\" minutes: \"თხუთმეტამდე\" | ათი და თხუთმეტამდე");
    // The word for seconds appears only in the spoken form. Zero seconds vanish as zero minutes
    // do.
    EXPECT_EQ(clock("12:30:05"),
              "hours: \"თორმეტი\" minutes: \"ოცდაათი\" seconds: \"ხუთი\" | თორმეტი და ოცდაათი და ხუთი წამი");
    EXPECT_EQ(clock("10:30:00"), "hours: \"ათი\" minutes: \"ოცდაათი\" | ათი და ოცდაათი");
    EXPECT_EQ(clock("10:00:00-ზე"), "hours: \"ათზე\" | ათზე");
    EXPECT_EQ(clock("0:00"), "hours: \"ნული\" | ნული");
    // Hour 24 stands only as a full hour; 24:30 and 24:00:05 are refused below.
    EXPECT_EQ(clock("24:00-მდე"), "hours: \"ოცდაოთხამდე\" | ოცდაოთხამდე");
    for (const char * refused : {"7:5", "1:2:3", "24:30", "24:00:05", "12:60", "10:30:00-ზე"}) {
        EXPECT_EQ(clock(refused), "none") << refused;
    }
    EXPECT_EQ(ka::datetime::day("31"), std::optional<std::string>("ოცდათერთმეტი"));
    // Unlike a cardinal, a day may have a leading zero. The ending is glued by the same vowel
    // rules, and 1-ლი gives the ordinal.
    EXPECT_EQ(ka::datetime::day("05-ში"), std::optional<std::string>("ხუთში"));
    EXPECT_EQ(ka::datetime::day("21-ს"), std::optional<std::string>("ოცდაერთს"));
    EXPECT_EQ(ka::datetime::day("1-ლი"), std::optional<std::string>("პირველი"));
    EXPECT_EQ(ka::datetime::day("32"), std::nullopt);
    EXPECT_EQ(ka::datetime::day("00"), std::nullopt);
    // The mark keeps the blank before it and needs one: without it the mark is empty. With nothing
    // before the mark the head is empty.
    EXPECT_EQ(ka::datetime::year_suffix("2024 წწ.").mark, " წწ.");
    EXPECT_EQ(ka::datetime::year_suffix("2024წ").mark, "");
    EXPECT_EQ(ka::datetime::year_suffix(" წ").head, "");
}

}  // namespace
