// Bulgarian money and measures: agreement with the currency or unit, stotinki and cents,
// signs, per-unit suffixes, scales and ranges.

#include "lang/bg/measure.h"
#include "lang/bg/money.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace talvex_textnorm::lang::bg;

// "text@cost;" for every reading, costs in hundredths.
std::string listed(const std::vector<Reading> & readings) {
    // Each reading closes with a semicolon, so the order and the number of readings are part of
    // every comparison, and an empty list gives an empty string.
    std::string out;
    for (const Reading & r : readings) {
        // The cast to int cuts toward zero, so half a unit is added away from zero first. A
        // product just below 105 still prints 105, and -1.05 becomes -105.5 and prints -105, where
        // adding 0.5 would give -104.
        out += r.text + "@" + std::to_string(int(r.cost * 100 + (r.cost < 0 ? -0.5 : 0.5))) + ";";
    }
    return out;
}

// The overload for readings without a cost, as the measure functions return them.
std::string listed(const std::vector<std::string> & texts) {
    std::string out;
    for (const std::string & t : texts) {
        out += t + ";";
    }
    return out;
}

TEST(BgMoney, SimpleAmounts) {
    // Order and repeats count. A bare "5.00" gives a euro and then a dollar reading, so "0.50"
    // yields the same cents words twice, and dropping duplicates would fail that row. Below one
    // lev, the reading without "нула лева" costs 104 against 105.
    const std::pair<const char *, const char *> cases[] = {
        {"5 лв", "пет лева@105;"},
        {"1 лв", "един лев@105;един лева@105;"},
        {"€1", "едно евро@105;"},
        {"1 €", "едно евро@105;"},
        {"3,50 лв", "три лева и петдесет стотинки@105;"},
        {"0,50 лв", "петдесет стотинки@104;нула лева и петдесет стотинки@105;"},
        {"5,00 лв", "пет лева@105;"},
        {"2 CHF", "два швейцарски франка@110;"},
        {"1 MXN", "едно мексиканско песо@110;"},
        {"0.50", "петдесет цента@104;петдесет цента@104;"},
        {"5.00", "пет евро@105;пет долара@105;"},
        {"1 500 лв", "хиляда и петстотин лева@105;"},
    };
    for (const auto & [text, readings] : cases) {
        EXPECT_EQ(listed(money::simple(text)), readings) << text;
    }
}

TEST(BgMoney, Classify) {
    // The costs here lie below the 104 to 110 of the simple amounts. When both ends of a range
    // carry the sign, there are two readings, with the currency said once or after each number.
    const std::pair<const char *, const char *> cases[] = {
        {"-5 лв", "минус пет лева@100;"},
        {"15 лв/час", "петнадесет лева на час@96;"},
        {"$5k", "пет хиляди долара@95;"},
        {"$1.5M", "едно цяло и пет милиона долара@95;"},
        {"5-10 лв", "пет до десет лева@98;"},
        {"5-10 €", "пет до десет евро@98;"},
        {"$5-$10", "пет до десет долара@98;пет долара до десет долара@98;"},
    };
    for (const auto & [text, readings] : cases) {
        EXPECT_EQ(listed(money::classify(text)), readings) << text;
    }
}

TEST(BgMoney, PartsAndMinorUnits) {
    // A zero minor part has no reading, which fits "5,00 лв" being read as whole leva only.
    EXPECT_FALSE(money::minor("00", "lev"));
    EXPECT_EQ(*money::minor("01", "lev"), "една стотинка");
    EXPECT_EQ(*money::minor("21", "usd"), "двадесет и един цента");
    EXPECT_EQ(*money::minor("50", "gbp"), "петдесет пенса");
    // The pair holds the digits and a currency key, "lev" or "stot". The refusals below show the
    // limits: no leading zero, at most one blank, and no further letters after the abbreviation.
    EXPECT_EQ(*money::lev_parts("5лв"), std::make_pair(std::string("5"), std::string("lev")));
    EXPECT_EQ(*money::lev_parts("5 ст."), std::make_pair(std::string("5"), std::string("stot")));
    EXPECT_FALSE(money::lev_parts("05 лв"));
    EXPECT_FALSE(money::lev_parts("5  лв"));
    EXPECT_FALSE(money::lev_parts("5 левове"));
    EXPECT_TRUE(money::is_lev("лв"));
    EXPECT_FALSE(money::is_lev("BG"));
    EXPECT_FALSE(money::is_lev(""));
    // Pinned table sizes: an edit that changes the number of entries must change these figures
    // too.
    EXPECT_EQ(money::currencies().size(), 58u);
    EXPECT_EQ(money::end_chars().size(), 59u);
}

TEST(BgMeasure, UnitsAgreeWithTheirGender) {
    // The whole part of a decimal does not take the unit's gender: "2,5 km" has "две", while "2
    // kg" has "два".
    const std::pair<const char *, const char *> cases[] = {
        {"5 km", "пет километра;"},
        {"1 km", "един километър;един километра;"},
        {"2 kg", "два килограма;"},
        {"1 kcal", "една килокалория;една килокалории;"},
        {"2 kcal", "две килокалории;"},
        {"2,5 km", "две цяло и пет километра;"},
        {"2,5 kcal", "две цяло и пет килокалории;"},
        {"-5 °C", "минус пет градуса по Целзий;"},
        {"-1 kcal", "минус един килокалории;"},
        {"5mm", "пет милиметра;"},
        {"km", ""},
        {"1 500 km", "хиляда и петстотин километра;"},
    };
    for (const auto & [text, readings] : cases) {
        EXPECT_EQ(listed(measure::base(text)), readings) << text;
    }
    EXPECT_EQ(listed(measure::percent("1 %")), "един процент;един процента;");
    EXPECT_EQ(listed(measure::percent("3,5 %")), "три цяло и пет процента;");
    EXPECT_EQ(listed(measure::percent("2 ‰")), "два промила;");
    EXPECT_TRUE(measure::numeric_body("1 000,5"));
    EXPECT_TRUE(measure::numeric_body("\u00B15"));
    EXPECT_FALSE(measure::numeric_body("5a"));
    // Counts the rows under all keys. A row added under an existing key moves only this sum, while
    // a new key also moves the 61 below.
    size_t rows = 0;
    for (const auto & entry : measure::units()) {
        rows += entry.second.size();
    }
    EXPECT_EQ(rows, 349u);
    EXPECT_EQ(measure::units().size(), 61u);
}

}  // namespace
