// Romanian amounts of money and quantities: agreement, cents, rates, ranges,
// abbreviations, percentages and the split of simple tokens.

#include "lang/ro/measure.h"
#include "lang/ro/money.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace ro = talvex_textnorm::lang::ro;
using Strings = std::vector<std::string>;

// Drops the weights but keeps the order of the readings, so a comparison against a list checks
// both their sequence and their number. An empty list means the text has no money reading.
Strings money(const char * text) {
    Strings out;
    for (const ro::Weighted & r : ro::money::money(text)) {
        out.push_back(r.text);
    }
    return out;
}

TEST(RoMoney, Counted) {
    // Form 0 gives "un" here, although the bare number word for 1 in form 0 is "unu": next to a
    // noun, one takes its article form. Form 2 gives "o" in the same way.
    EXPECT_EQ(ro::money::counted("1", "leu", "lei", 0).value_or(""), "un leu");
    EXPECT_EQ(ro::money::counted("1", "liră", "lire", 2).value_or(""), "o liră");
    EXPECT_EQ(ro::money::counted("19", "dolar", "dolari", 0).value_or(""), "nouăsprezece dolari");
    // From twenty on the noun is joined by "de", while 19 just above takes it directly. Both sides
    // of that boundary are pinned.
    EXPECT_EQ(ro::money::counted("20", "leu", "lei", 0).value_or(""), "douăzeci de lei");
    EXPECT_EQ(ro::money::counted("100", "leu", "lei", 0).value_or(""), "o sută de lei");
    // The last two digits decide about "de": 101 ends in 01 and goes without it, 100 ends in 00
    // and takes it.
    EXPECT_EQ(ro::money::counted("101", "leu", "lei", 0).value_or(""), "o sută unu lei");
    EXPECT_EQ(ro::money::counted("0", "leu", "lei", 0).value_or(""), "zero lei");
    // A leading zero gives no value at all, not the reading of 5.
    EXPECT_FALSE(ro::money::counted("05", "leu", "lei", 0));
}

TEST(RoMoney, Readings) {
    // An empty list marks a text that must get no reading: "lei 5" is refused although "EUR 5" is
    // read. Where two readings are listed, their order counts: "0,50 lei" gives the cents alone
    // first and the form with "zero lei" second. Cents of 00 are left out, so "5,00 lei" is just
    // "cinci lei".
    const std::pair<const char *, Strings> cases[] = {
        {"1 leu", {"un leu"}},
        {"2 lei", {"doi lei"}},
        {"2 £", {"două lire"}},
        {"21 £", {"douăzeci și una de lire"}},
        {"$5", {"cinci dolari"}},
        {"-3 €", {"minus trei euro"}},
        {"lei 5", {}},
        {"EUR 5", {"cinci euro"}},
        {"-5 ¥", {}},
        {"-5 lei", {"minus cinci lei"}},
        {"5,07 lei", {"cinci lei și șapte bani"}},
        {"5,00 lei", {"cinci lei"}},
        {"0,00 lei", {"zero lei"}},
        {"0,50 lei", {"cincizeci de bani", "zero lei și cincizeci de bani"}},
        {"1.000,50 lei", {"o mie de lei și cincizeci de bani"}},
        {"5 lei/h", {"cinci lei pe oră"}},
        {"5 ¥/h", {}},
        {"5-10 lei", {"cinci până la zece lei"}},
        {"$5-$10", {"cinci până la zece dolari"}},
        {"$1.5M", {"una virgulă cinci milioane de dolari"}},
        {"50¢", {"cincizeci de cenți"}},
    };
    for (const auto & [text, readings] : cases) {
        // The streamed text names the failing row, and the loop goes on to the next one, since
        // EXPECT_EQ does not end the test.
        EXPECT_EQ(money(text), readings) << text;
    }
    // Pins the weight of the cents-only reading, which the helper above discards. With an empty
    // result at(0) throws instead of reading past the end.
    EXPECT_EQ(ro::money::money("0,50 lei").at(0).weight, -50000);
}

// Euro and dollar cents below ten are read like any other ("cinci euro și șapte cenți"),
// not left as a decimal beside the symbol.
TEST(RoMoney, CentsBelowTenForEveryMinorUnit) {
    // The zero of "07" sets the value, seven cents, and is not spoken. The one-element list also
    // rules out a second, decimal reading.
    EXPECT_EQ(money("5,07 €"), Strings{"cinci euro și șapte cenți"});
}

// "cinci mii", not "cinci de mii": "de" stands after counts from twenty on only.
TEST(RoMoney, ThousandsAbbreviationAgrees) {
    // Two agreements meet here: 5 joins "mii" without "de", then "mii" joins the currency with
    // "de". For 20 both places take it, and 1 turns into "o mie".
    EXPECT_EQ(money("$5k"), Strings{"cinci mii de dolari"});
    EXPECT_EQ(money("€20K"), Strings{"douăzeci de mii de euro"});
    EXPECT_EQ(money("$1k"), Strings{"o mie de dolari"});
}

TEST(RoMoney, MayMatchAndSimple) {
    EXPECT_TRUE(ro::money::may_match("5 lei"));
    // A bare number passes without any currency mark, so a true answer alone does not show that
    // the text names money.
    EXPECT_TRUE(ro::money::may_match("2024"));
    EXPECT_TRUE(ro::money::may_match("$5k"));
    EXPECT_FALSE(ro::money::may_match(""));
    EXPECT_FALSE(ro::money::may_match("5 kg"));

    const std::optional<ro::Simple> euro = ro::money::simple("5€");
    // ASSERT_TRUE leaves the test when the optional is empty, so the dereferences below are never
    // reached without a value.
    ASSERT_TRUE(euro);
    EXPECT_EQ(euro->number, "5");
    // Both "5€" and "5 lei" have the number first, yet their indexes are 1 and 0, so the index
    // tells the currencies apart and is no position in the text.
    EXPECT_EQ(euro->index, 1u);
    EXPECT_TRUE(euro->symbol_glued);
    EXPECT_FALSE(euro->spaced);
    const std::optional<ro::Simple> lei = ro::money::simple("5 lei");
    ASSERT_TRUE(lei);
    EXPECT_EQ(lei->index, 0u);
    EXPECT_FALSE(lei->symbol_glued);
    EXPECT_TRUE(lei->spaced);
    const std::optional<ro::Simple> glued = ro::money::simple("5lei");
    ASSERT_TRUE(glued);
    // Written without a blank, the word "lei" still does not count as a glued symbol. Both flags
    // are false here, a third state beside "5€" and "5 lei".
    EXPECT_FALSE(glued->symbol_glued);
    EXPECT_FALSE(glued->spaced);
    // A grouped number is refused here even though its currency word is accepted after a plain 5.
    EXPECT_FALSE(ro::money::simple("5.000 lei"));
    EXPECT_FALSE(ro::money::simple("5 L"));
}

TEST(RoMeasure, Readings) {
    // Neuter units need 21 with "unu" but 2 with "două": "21 kg" against "2 min". A decimal takes
    // no "de", as in "2,5 kg", and a range takes it from its second number: "10-20 m" ends in
    // "douăzeci de metri". Three digits after a comma are decimals, so "1,800 km" is "unu virgulă
    // opt sute", not eighteen hundred.
    const std::pair<const char *, Strings> cases[] = {
        {"1 t", {"o tonă"}},
        {"2 t", {"două tone"}},
        {"1 min", {"un minut"}},
        {"2 min", {"două minute"}},
        {"21 kg", {"douăzeci și unu de kilograme"}},
        {"5 kg", {"cinci kilograme"}},
        {"5 g", {"cinci grame"}},
        {"1 kg", {"un kilogram"}},
        {"2 h", {"două ore"}},
        {"2 ori", {"două ori"}},
        {"1 comprimat", {"un comprimat"}},
        {"2 capsule", {"două capsule"}},
        {"1 linguriță", {"o linguriță"}},
        {"72 bpm", {"șaptezeci și două de bătăi pe minut"}},
        {"120 mmHg", {"o sută douăzeci de milimetri coloană de mercur"}},
        {"120/80 mmHg", {"o sută douăzeci pe optzeci de milimetri coloană de mercur"}},
        {"0,5 mg/kg", {"zero virgulă cinci miligrame pe kilogram"}},
        {"20 m", {"douăzeci de metri"}},
        {"5 km", {"cinci kilometri"}},
        {"-3 °C", {"minus trei grade celsius"}},
        {"~5 km", {"aproximativ cinci kilometri"}},
        {"2,5 kg", {"doi virgulă cinci kilograme"}},
        {"10-20 m", {"zece până la douăzeci de metri"}},
        {"½ kg", {"o jumătate de kilogram"}},
        {"½ min", {"o jumătate de minut"}},
        {"½ cană", {"o jumătate de cană"}},
        {"¼ linguriță", {"un sfert de linguriță"}},
        {"2/3 cană", {"două treimi de cană"}},
        {"2 1/2 kg", {"două kilograme și jumătate"}},
        // A whole number and a half: the noun between them.
        {"1 ½ cană", {"o cană și jumătate"}},
        {"1 ½ kg", {"un kilogram și jumătate"}},
        {"2 ½ căni", {"două căni și jumătate"}},
        {"3 1/4 căni", {"trei căni și un sfert"}},
        {"1 ¾ cană", {"o cană și trei sferturi"}},
        // Or the part glued to the number.
        {"1½ cană", {"o cană și jumătate"}},
        {"2½ h", {"două ore și jumătate"}},
        {"2,55 kg", {"doi virgulă cincizeci și cinci kilograme"}},
        {"1,85 m", {"unu virgulă optzeci și cinci metri"}},
        {"2,05 km", {"doi virgulă zero cinci kilometri"}},
        {"1,800 km", {"unu virgulă opt sute kilometri"}},
        // The digits after the comma agree with a feminine or neuter unit.
        {"10,2 s", {"zece virgulă două secunde"}},
        {"3,12 h", {"trei virgulă douăsprezece ore"}},
        {"4,2 l", {"patru virgulă doi litri"}},
        {"5%", {"cinci la sută"}},
        {"2,5%", {"două virgulă cinci la sută", "doi virgulă cinci la sută"}},
        {"2,75%", {"două virgulă șaptezeci și cinci la sută", "doi virgulă șaptezeci și cinci la sută"}},
        {"±3%", {"plus-minus trei la sută"}},
        {"-5%", {"minus cinci la sută"}},
        {"5-10%", {"cinci până la zece la sută"}},
        {"-5-10%", {}},
        {"3‰", {"trei la mie"}},
    };
    for (const auto & [text, readings] : cases) {
        // The result is compared directly with a list of strings, so order and number of readings
        // count here too. The two readings of "2,5%" must come with "două" before "doi".
        EXPECT_EQ(ro::measure::measure(text), readings) << text;
    }
}

TEST(RoMeasure, DecimalAndSimple) {
    EXPECT_EQ(ro::measure::decimal("2,5", 0).value_or(""), "doi virgulă cinci");
    EXPECT_EQ(ro::measure::decimal("2,25", 0).value_or(""), "doi virgulă douăzeci și cinci");
    EXPECT_EQ(ro::measure::decimal("1.5", 0).value_or(""), "unu virgulă cinci");
    // Three digits after a point have the shape of grouped thousands, so this is no decimal, while
    // "1.5" is. A decimal also needs a digit before its mark, which ",5" lacks.
    EXPECT_FALSE(ro::measure::decimal("1.500", 0));
    EXPECT_FALSE(ro::measure::decimal(",5", 0));

    EXPECT_FALSE(ro::measure::simple("5s"));
    EXPECT_FALSE(ro::measure::simple("5°"));
    EXPECT_FALSE(ro::measure::simple("5km/h"));
    const std::optional<ro::Simple> kg = ro::measure::simple("5 kg");
    ASSERT_TRUE(kg);
    EXPECT_EQ(kg->index, 0u);
    EXPECT_TRUE(kg->spaced);
    // The flag is true for the glued "°C" and "m²" and false for the glued "kg", so it depends on
    // how the unit is written as well as on the missing blank.
    EXPECT_TRUE(ro::measure::simple("5°C")->symbol_glued);
    EXPECT_TRUE(ro::measure::simple("5m²")->symbol_glued);
    EXPECT_FALSE(ro::measure::simple("5kg")->symbol_glued);
}

}  // namespace
