// Czech money and measures at the level of their functions: the currency index, major and
// minor amounts, the single money reading, every money reading with its cost, and measures.

#include "lang/cs/measure.h"
#include "lang/cs/money.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

namespace cs = talvex_textnorm::lang::cs;
namespace money = talvex_textnorm::lang::cs::money;
namespace measure = talvex_textnorm::lang::cs::measure;

namespace {

using Expected = std::optional<std::string>;
// No reading at all, which is not the same as an empty string: a function that answered "" for an
// amount it cannot read would fail against this.
const Expected NONE = std::nullopt;

// The tests rely on the order of the table: 0 is the koruna, 1 the euro and 2 the dollar, one of
// each grammatical gender. at() throws on a missing row instead of reading past the end.
const money::Currency & row(size_t i) {
    return money::currency_index().rows.at(i);
}

TEST(CsMoney, AmountsAgreeWithTheCurrency) {
    EXPECT_EQ(money::amount("1", row(0)), "jedna koruna");
    EXPECT_EQ(money::amount("1", row(1)), "jedno euro");
    EXPECT_EQ(money::amount("1", row(2)), "jeden dolar");
    EXPECT_EQ(money::amount("2", row(0)), "dvě koruny");
    EXPECT_EQ(money::amount("2", row(2)), "dva dolary");
    EXPECT_EQ(money::amount("4", row(1)), "čtyři eura");
    EXPECT_EQ(money::amount("5", row(0)), "pět korun");
    // The form follows the whole number, not its last digit: 22 takes "korun" like 5 and keeps
    // "dva", while a lone 2 gives "dvě koruny". Measures differ in the numeral, as "22 t" shows
    // further down.
    EXPECT_EQ(money::amount("22", row(0)), "dvacet dva korun");
    EXPECT_EQ(money::amount("101", row(1)), "sto jedna eur");
    EXPECT_EQ(money::amount("", row(0)), NONE);
    EXPECT_EQ(money::amount("x", row(2)), NONE);

    // The flag picks the haléř when true and the cent when false.
    EXPECT_EQ(money::minor("1", true), "jeden haléř");
    EXPECT_EQ(money::minor("2", false), "dva centy");
    // The zero only holds the place of the tenths, so "05" is five and is not spoken as "nula
    // pět".
    EXPECT_EQ(money::minor("05", true), "pět haléřů");
    EXPECT_EQ(money::minor("50", true), "padesát haléřů");
    // Zero minor units give no words, in line with "12,00 Kč" being read as "dvanáct korun" alone.
    // Three or more digits are no minor amount, even when the first is a zero.
    for (const char * none : {"0", "00", "012", "1234"}) {
        EXPECT_EQ(money::minor(none, true), NONE) << none;
    }
}

TEST(CsMoney, IndexWalkAndCrossingWords) {
    const std::vector<money::CurrencyEntry> entries = money::walk("12 Kč");
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].key, "Kč");
    const std::vector<money::CurrencyEntry> both = money::walk("Kč");
    // This text both begins and ends with the symbol, yet the entry for it must come back once,
    // not once for each side.
    EXPECT_EQ(std::count_if(both.begin(), both.end(), [](const money::CurrencyEntry & e) { return e.key == "Kč"; }), 1);
    EXPECT_TRUE(money::walk("").empty());
    const std::pair<const char *, bool> words[] = {
        {"Kč", true}, {"EURa", true}, {"-CZK", true}, {"-", false}, {"korun", false}, {"", false},
    };
    // A code may have a dash before it or a letter after it. A lone dash, the spelled-out "korun"
    // and an empty word do not let a span cross the blank.
    for (const auto & [word, crosses] : words) {
        EXPECT_EQ(money::may_cross_space(word), crosses) << word;
    }
}

TEST(CsMoney, SingleReadings) {
    const std::pair<const char *, Expected> cases[] = {
        {"12,50 Kč", "dvanáct korun padesát haléřů"},
        {"12,00 Kč", "dvanáct korun"},
        {"0,50 €", "padesát centů"},
        {"0,5 Kč", "padesát haléřů"},
        {"Kč 12,50", "dvanáct korun padesát haléřů"},
        {"€12,50", "dvanáct eur padesát centů"},
        {"Kč 5", "pět korun"},
        {"5 CZK", "pět korun"},
        {"5Kč", "pět korun"},
        {"5 £", "pět liber"},
        {"$5k", "pět tisíc dolarů"},
        {"€2K", "dva tisíc eur"},
        {"$1.5M", "jedna celá pět milionu dolarů"},
        {"€1.5M", NONE},
        {"$20/h", "dvacet dolarů za hodinu"},
        {"150 Kč/h", "sto padesát korun za hodinu"},
        {"€20/h", "dvacet eur za hodinu"},
        {"2,49 Kč/kg", "dvě koruny čtyřicet devět haléřů za kilogram"},
        {"2,49 €/kg", "dvě eura čtyřicet devět centů za kilogram"},
        {"15 000 Kč/měsíc", "patnáct tisíc korun za měsíc"},
        {"€5/kg", "pět eur za kilogram"},
        {"25 Kč/kg", "dvacet pět korun za kilogram"},
        {"50 hal.", "padesát haléřů"},
        {"50 hal", "padesát haléřů"},
        {"50 h.", "padesát haléřů"},
        {"50 h", "padesát haléřů"},
        {"1 h", "jeden haléř"},
        {"12 Kč 50 h", "dvanáct korun padesát haléřů"},
        {"12 Kč 50", NONE},
        {"", NONE},
        {"Kč", NONE},
        {"2,5 miliardy Kč", "dvě celé pět miliardy korun"},
        {"3 mil. €", "tři miliony eur"},
    };
    // base() gives one reading or none. A zero major part is dropped when there are minor units,
    // and a single digit after the comma is tenths, so "0,5 Kč" becomes 50 haléřů. The letter h
    // means haléř after a number but an hour after a slash. "12 Kč 50" is refused because the 50
    // has no unit.
    for (const auto & [text, words] : cases) {
        EXPECT_EQ(money::base(text), words) << text;
    }
}

// Unlike base(), paths() returns a list of readings, each with a cost that makes it less preferred
// as it grows. An empty list means the text is no amount, as with an opening bracket that is never
// closed.
TEST(CsMoney, PathsWithAlternatives) {
    EXPECT_TRUE(money::paths("pes").empty());
    EXPECT_TRUE(money::paths("(5").empty());
    EXPECT_EQ(money::paths("-5 Kč"), (cs::Readings{{"mínus pět korun", 0.0}}));
    // The bytes are U+2212, the real minus sign, read like the hyphen. The literal is split
    // because the digit 5 would otherwise be taken into the hex escape before it.
    EXPECT_EQ(money::paths("\xE2\x88\x92" "5 Kč"), (cs::Readings{{"mínus pět korun", 0.0}}));
    EXPECT_EQ(money::paths("(5 Kč)"), (cs::Readings{{"pět korun", 0.0}}));
    // One currency at the end serves both sides of the range; in the next case each side has its
    // own and the word is said twice. Only the first reading is fixed here.
    EXPECT_EQ(money::paths("5-10 Kč").at(0).words, "pět až deset korun");
    EXPECT_EQ(money::paths("5 Kč - 10 Kč"), (cs::Readings{{"pět korun až deset korun", 0.0}}));
    // One digit after the comma is tenths.
    EXPECT_EQ(money::paths("12,3 Kč"), (cs::Readings{{"dvanáct korun třicet haléřů", 0.0}}));
    EXPECT_EQ(money::paths("12,5 Kč").size(), 1u);
    EXPECT_EQ(money::paths("12,1 €"), (cs::Readings{{"dvanáct eur deset centů", 0.0}}));
    // With a zero major part the short reading comes first and the full one with "nula eur"
    // second, both at no cost. A minus sign goes in front of both.
    EXPECT_EQ(money::paths("0,50 €"), (cs::Readings{{"padesát centů", 0.0}, {"nula eur padesát centů", 0.0}}));
    EXPECT_EQ(money::paths("0,50 Kč"),
              (cs::Readings{{"padesát haléřů", 0.0}, {"nula korun padesát haléřů", 0.0}}));
    EXPECT_EQ(money::paths("-0,50 $"),
              (cs::Readings{{"mínus padesát centů", 0.0}, {"mínus nula dolarů padesát centů", 0.0}}));
    // There are no cents to be said alone, so the short form drops out and one reading is left.
    EXPECT_EQ(money::paths("0,00 €").size(), 1u);
    // The point can group thousands or mark decimals. 1.500 is therefore 1500 at cost 0.0, or
    // "jedna celá pět set" at 0.1, which keeps the grouped reading ahead.
    EXPECT_EQ(money::paths("$1.500m"), (cs::Readings{{"tisíc pět set milionu dolarů", 0.0},
                                                   {"jedna celá pět set milionu dolarů", 0.1}}));
}

TEST(CsMeasure, UnitsDegreesSignsAndRanges) {
    const std::pair<const char *, std::optional<cs::Reading>> cases[] = {
        {"5 km", cs::Reading{"pět kilometrů", 0.0}},
        {"1 km", cs::Reading{"jeden kilometr", -0.01}},
        {"2 km", cs::Reading{"dva kilometry", -0.01}},
        {"2 t", cs::Reading{"dvě tuny", -0.01}},
        {"1 t", cs::Reading{"jedna tuna", -0.01}},
        {"22 t", cs::Reading{"dvacet dvě tun", 0.0}},
        {"21 km", cs::Reading{"dvacet jedna kilometrů", 0.0}},
        {"2,5 km", cs::Reading{"dvě celé pět kilometru", 0.0}},
        {"2,5 t", cs::Reading{"dvě celé pět tuny", 0.0}},
        {"5 cm", cs::Reading{"pět centimetrů", 0.0}},
        {"100 km/h", cs::Reading{"sto kilometrů za hodinu", 0.0}},
        {"5 m²", cs::Reading{"pět metrů čtverečních", 0.0}},
        {"3 m²", cs::Reading{"tři metry čtvereční", 0.0}},
        {"20 °C", cs::Reading{"dvacet stupňů Celsia", 0.0}},
        {"20°C", cs::Reading{"dvacet stupňů Celsia", 0.0}},
        {"20 ℃", cs::Reading{"dvacet stupňů Celsia", 0.0}},
        {"20 st. C", cs::Reading{"dvacet stupňů Celsia", 0.0}},
        {"1 °C", cs::Reading{"jeden stupeň Celsia", 0.0}},
        {"3°", cs::Reading{"tři stupně", 0.0}},
        {"2,5 °C", cs::Reading{"dvě celé pět stupně Celsia", 0.0}},
        {"2,5°", cs::Reading{"dvě celé pět stupně", 0.0}},
        {"-5 km", cs::Reading{"mínus pět kilometrů", 0.0}},
        {"5-10 kg", cs::Reading{"pět až deset kilogramů", 0.0}},
        {"km", std::nullopt},
        {"5", std::nullopt},
        {"5 xyz", std::nullopt},
    };
    // Whole counts of 1 and 2 before km or t cost -0.01, which lifts them just above 5 and up;
    // degrees and square metres get no such bonus. A decimal puts the unit in the genitive
    // singular, so "2,5 km" ends in "kilometru", not "kilometrů".
    for (const auto & [text, reading] : cases) {
        EXPECT_EQ(measure::parse(text, false, false), reading) << text;
    }
}

TEST(CsMeasure, ByteIndexes) {
    const measure::Indexes & index = measure::indexes();
    // The table is indexed by the last byte of a text, so an ending that fits no unit can be ruled
    // out with one lookup.
    EXPECT_TRUE(index.end['m']);
    EXPECT_FALSE(index.end['x']);
    std::vector<std::string> keys;
    for (const measure::UnitKey & k : index.suffix['m']) {
        keys.emplace_back(k.key);
    }
    // The order counts as well as the content. The two micrometre keys look alike but use
    // different characters, the micro sign and the Greek mu, so neither is a duplicate to be
    // removed.
    EXPECT_EQ(keys, (std::vector<std::string>{"km", "m", "cm", "mm", "µm", "μm", "nm", "kilogram", "gram", "miligram"}));
}

}  // namespace
