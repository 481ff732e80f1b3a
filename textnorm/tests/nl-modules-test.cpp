// The Dutch category modules at function level: number words, numeric readings, ordinals,
// fractions, dates and times, telephone groups, electronic components, money, measures,
// serial codes and lexical forms.

#include "lang/nl/cardinal.h"
#include "lang/nl/date.h"
#include "lang/nl/electronic.h"
#include "lang/nl/fraction.h"
#include "lang/nl/lexical.h"
#include "lang/nl/measure.h"
#include "lang/nl/money.h"
#include "lang/nl/numeric.h"
#include "lang/nl/ordinal.h"
#include "lang/nl/serial.h"
#include "lang/nl/telephone.h"
#include "lang/nl/time.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace nl = talvex_textnorm::lang::nl;

namespace {

using Texts = std::vector<std::string>;

Texts texts(const nl::Readings & readings) {
    Texts out;
    for (const nl::Reading & r : readings) {
        out.push_back(r.text);
    }
    return out;
}

std::vector<double> costs(const nl::Readings & readings) {
    std::vector<double> out;
    for (const nl::Reading & r : readings) {
        out.push_back(r.cost);
    }
    return out;
}

void expect_costs(const nl::Readings & readings, const std::vector<double> & expected, const std::string & what) {
    ASSERT_EQ(readings.size(), expected.size()) << what;
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(readings[i].cost, expected[i], 1e-9) << what << " #" << i;
    }
}

TEST(NlCardinal, CanonicalWords) {
    const std::pair<const char *, const char *> cases[] = {
        {"0", "nul"},
        {"21", "eenentwintig"},
        {"22", "twee\xC3\xABntwintig"},
        {"23", "drie\xC3\xABntwintig"},
        {"80", "tachtig"},
        {"100", "honderd"},
        {"101", "honderdeen"},
        {"110", "honderdtien"},
        {"234", "tweehonderdvierendertig"},
        {"1001", "duizendeen"},
        {"1234", "duizendtweehonderdvierendertig"},
        {"2001", "tweeduizend een"},
        {"12345", "twaalfduizend driehonderdvijfenveertig"},
        {"101000", "honderdeenduizend"},
        {"1000000", "een miljoen"},
        {"2500000", "twee miljoen vijfhonderdduizend"},
        {"1000000005", "een miljard vijf"},
        {"999999999999",
         "negenhonderdnegenennegentig miljard negenhonderdnegenennegentig miljoen negenhonderdnegenennegentigduizend "
         "negenhonderdnegenennegentig"},
    };
    for (const auto & [digits, words] : cases) {
        EXPECT_EQ(nl::cardinal::raw(digits), std::optional<std::string>(words)) << digits;
    }
    for (const char * bad : {"", "00", "007", "1000000000000", "1a"}) {
        EXPECT_EQ(nl::cardinal::raw(bad), std::nullopt) << bad;
    }
    EXPECT_EQ(nl::cardinal::under_million(2001), "tweeduizend een");
    std::string out = "x ";
    nl::cardinal::write_small(0, out);
    EXPECT_EQ(out, "x nul");
}

TEST(NlCardinal, AlternativeReadings) {
    const nl::Readings r1234 = nl::cardinal::paths::number("1234");
    EXPECT_EQ(texts(r1234), (Texts{"twaalfhonderdvierendertig", "duizendtweehonderdvierendertig",
                                   "duizend tweehonderdvierendertig", "eenduizend tweehonderdvierendertig"}));
    expect_costs(r1234, {0.0, 0.00001, 0.00002, 0.00001}, "1234");
    const nl::Readings r1050 = nl::cardinal::paths::number("1050");
    EXPECT_EQ(texts(r1050), (Texts{"duizendvijftig", "duizend vijftig", "eenduizend vijftig"}));
    expect_costs(r1050, {0.0, 0.00001, 0.00001}, "1050");
    EXPECT_EQ(texts(nl::cardinal::paths::number("1000")), (Texts{"duizend", "eenduizend"}));
    EXPECT_EQ(nl::cardinal::paths::number("101000"), (nl::Readings{{"honderdeenduizend", 0.01}}));
    EXPECT_EQ(nl::cardinal::paths::number("101000000"), (nl::Readings{{"honderdeen miljoen", 0.01}}));
    EXPECT_EQ(texts(nl::cardinal::paths::number("1234567")),
              (Texts{"een miljoen tweehonderdvierendertigduizend vijfhonderdzevenenzestig"}));
    const Texts million = texts(nl::cardinal::paths::number("1001234"));
    ASSERT_EQ(million.size(), 4u);
    EXPECT_EQ(million[0], "een miljoen twaalfhonderdvierendertig");
    EXPECT_EQ(nl::cardinal::paths::number("0"), (nl::Readings{{"nul", 0.0}}));
    EXPECT_TRUE(nl::cardinal::paths::number("007").empty());
    EXPECT_TRUE(nl::cardinal::paths::number("1234567890123").empty());
    EXPECT_TRUE(nl::cardinal::paths::small("1234", 3).empty());
}

// The costs from the value alone match the readings list element by element.
TEST(NlCardinal, WeightsMatchReadings) {
    for (uint64_t n :
         {0ull,      7ull,       101ull,     109ull,       110ull,        999ull,          1000ull,        1001ull,
          1099ull,   1100ull,    1105ull,    1234ull,      1999ull,       2000ull,         2001ull,        101105ull,
          999999ull, 1000000ull, 1001234ull, 101000000ull, 1000000005ull, 105001105000ull, 999999999999ull}) {
        const nl::cardinal::weights::Costs w = nl::cardinal::weights::number(n);
        const std::vector<double> expected = costs(nl::cardinal::paths::number(std::to_string(n)));
        ASSERT_EQ(w.count, expected.size()) << n;
        for (size_t i = 0; i < w.count; ++i) {
            EXPECT_EQ(w.values[i], expected[i]) << n << " #" << i;
        }
    }
}

TEST(NlOrdinal, Words) {
    const std::pair<const char *, const char *> cases[] = {
        {"1", "eerste"},
        {"8", "achtste"},
        {"20", "twintigste"},
        {"21", "eenentwintigste"},
        {"100", "honderdste"},
        {"101", "honderdeerste"},
        {"120", "honderdtwintigste"},
        {"225", "tweehonderdvijfentwintigste"},
        {"1000", "duizendste"},
        {"1001", "duizend eerste"},
        {"1100", "duizend honderdste"},
        {"2000", "tweeduizendste"},
        {"2003", "tweeduizend derde"},
        {"100000", "honderdduizendste"},
        {"1000000", "miljoenste"},
        {"3000000", "drie miljoenste"},
    };
    for (const auto & [digits, words] : cases) {
        EXPECT_EQ(nl::ordinal::raw(digits), std::optional<std::string>(words)) << digits;
    }
    for (const char * bad : {"0", "01", "1000001", "1000000000", ""}) {
        EXPECT_EQ(nl::ordinal::raw(bad), std::nullopt) << bad;
    }
}

TEST(NlFraction, SimpleAndMixed) {
    EXPECT_EQ(nl::fraction::positive("\xC2\xBD"), (nl::Readings{{"een half", 0.01}}));
    EXPECT_EQ(nl::fraction::positive("1\xC2\xBD"), (nl::Readings{{"anderhalf", 0.0}}));
    EXPECT_EQ(nl::fraction::positive("1 1/2"), (nl::Readings{{"anderhalf", 0.0}}));
    EXPECT_EQ(nl::fraction::positive("1 \xC2\xBD"), (nl::Readings{{"anderhalf", 0.0}}));
    EXPECT_EQ(nl::fraction::positive("2\xC2\xBE"), (nl::Readings{{"twee en drie kwart", 0.0}}));
    EXPECT_EQ(nl::fraction::positive("3/4"), (nl::Readings{{"drie kwart", 0.01}}));
    const std::pair<const char *, const char *> simple[] = {
        {"1/2", "een half"},  {"2/3", "twee derde"}, {"11/12", "elf twaalfde"},     {"1/100", "een honderdste"},
        {"3/2", "drie half"}, {"5/4", "vijf kwart"}, {"10/100", "tien honderdste"}, {"1/20", "een twintigste"},
    };
    for (const auto & [text, words] : simple) {
        EXPECT_EQ(nl::fraction::simple(text), std::optional<std::string>(words)) << text;
    }
    for (const char * bad : {"0/5", "123/4", "1/1", "1/13", "1/25", "1/ 2", "1/2/3", "\xE2\x85\x90"}) {
        EXPECT_EQ(nl::fraction::simple(bad), std::nullopt) << bad;
    }
}

TEST(NlFraction, FileNumbers) {
    const std::pair<const char *, const char *> files[] = {
        {"2016/679", "tweeduizend zestien schuine streep zeshonderdnegenenzeventig"},
        {"2019/1", "tweeduizend negentien schuine streep een"},
        {"15/2020", "vijftien schuine streep tweeduizend twintig"},
        {"2021/1234", "tweeduizend eenentwintig schuine streep duizendtweehonderdvierendertig"},
        // A running number led by its zero, digit by digit.
        {"2016/0679", "tweeduizend zestien schuine streep nul zes zeven negen"},
    };
    for (const auto & [text, words] : files) {
        EXPECT_EQ(nl::fraction::file_number(text), std::optional<std::string>(words)) << text;
    }
    // Seasons, a month before its year, fractions and a month led by zero after its year.
    for (const char * other : {"2024/25", "2023/2024", "12/2027", "3/4", "1/2000", "123/26", "2024/01", "2019/1a"}) {
        EXPECT_EQ(nl::fraction::file_number(other), std::nullopt) << other;
    }
}

TEST(NlNumeric, Integers) {
    EXPECT_EQ(texts(nl::numeric::integer("0")), (Texts{"nul"}));
    for (const char * thousand : {"1.000", "1 000"}) {
        EXPECT_EQ(texts(nl::numeric::integer(thousand)), (Texts{"duizend", "eenduizend"})) << thousand;
    }
    EXPECT_EQ(texts(nl::numeric::integer("1.000 000")), (Texts{"een miljoen"}));
    EXPECT_EQ(texts(nl::numeric::integer("100.000.000.000")), (Texts{"honderd miljard"}));
    EXPECT_EQ(texts(nl::numeric::integer("1.000.000.000.000")), (Texts{"een biljoen"}));
    EXPECT_EQ(texts(nl::numeric::integer("2 000 001 000 000 000")).front(), "twee biljard een miljard");
    for (const char * bad :
         {"007", "", "1.00", "12.34", "1..000", "1.000.", "0.500", "1.000.000.000.000.000.000", "1234567890123"}) {
        EXPECT_TRUE(nl::numeric::integer(bad).empty()) << bad;
    }
}

TEST(NlNumeric, Decimals) {
    EXPECT_EQ(nl::numeric::decimal("3,5"), (nl::Readings{{"drie komma vijf", 2.0}, {"drie komma vijf", 1.98}}));
    expect_costs(nl::numeric::decimal("3.5"), {2.1, 2.08}, "3.5");
    EXPECT_EQ(texts(nl::numeric::decimal("0,05")), (Texts{"nul komma nul vijf", "nul komma nul vijf"}));
    expect_costs(nl::numeric::decimal("0,05"), {2.05, 1.98}, "0,05");
    const nl::Readings negative = nl::numeric::decimal("-2,25");
    EXPECT_EQ(texts(negative), (Texts{"min twee komma twee vijf", "min twee komma vijfentwintig"}));
    expect_costs(negative, {(1.05 + 0.0) + 0.99, (0.98 + 0.0) + 0.99}, "-2,25");
    EXPECT_EQ(texts(nl::numeric::decimal("1.234,5")).front(), "twaalfhonderdvierendertig komma vijf");
    for (const char * bad : {"1,234.5", ",5", "5,", "-"}) {
        EXPECT_TRUE(nl::numeric::decimal(bad).empty()) << bad;
    }
}

TEST(NlNumeric, CardinalSpans) {
    EXPECT_EQ(nl::numeric::cardinal("12"), (nl::Readings{{"twaalf", 1.0}, {"een twee", 1.2}}));
    EXPECT_EQ(nl::numeric::cardinal("007"), (nl::Readings{{"nul nul zeven", 1.2}, {"nul nul zeven", 1.05}}));
    EXPECT_EQ(nl::numeric::cardinal("000"), (nl::Readings{{"nul nul nul", 1.2}}));
    EXPECT_EQ(nl::numeric::cardinal("-3"), (nl::Readings{{"min drie", 1.0}}));
    EXPECT_EQ(nl::numeric::cardinal("\xE2\x88\x92"
                                    "3"),
              (nl::Readings{{"min drie", 1.0}}));
    EXPECT_EQ(nl::numeric::cardinal("1,2,3"), (nl::Readings{{"een, twee, drie", 0.95}}));
    EXPECT_TRUE(nl::numeric::cardinal("1, 2, 3").empty());
    for (const char * range : {"5-10", "5 \xE2\x80\x93 10"}) {
        EXPECT_EQ(nl::numeric::cardinal(range), (nl::Readings{{"vijf tot tien", 0.98}})) << range;
    }
    EXPECT_TRUE(nl::numeric::cardinal("5-").empty());
}

TEST(NlDate, Fields) {
    EXPECT_EQ(nl::date::day("00"), std::nullopt);
    EXPECT_EQ(nl::date::day("08"), std::optional<std::string>("acht"));
    EXPECT_EQ(nl::date::day("31"), std::optional<std::string>("eenendertig"));
    const std::pair<const char *, const char *> months[] = {
        {"mei", "mei"},      {"sept.", "september"}, {"07", "juli"},     {"1", "januari"},
        {"jan.", "januari"}, {"sep", "september"},   {"12", "december"}, {"mrt", "maart"},
    };
    for (const auto & [text, name] : months) {
        EXPECT_EQ(nl::date::month(text), std::optional<std::string_view>(name)) << text;
    }
    for (const char * bad : {"Mei", "13", "0", "00", "mei.", "januari.", "Jan", "sep.."}) {
        EXPECT_EQ(nl::date::month(bad), std::nullopt) << bad;
    }
    EXPECT_EQ(texts(nl::date::years("1984")).front(), "negentienhonderdvierentachtig");
    EXPECT_TRUE(nl::date::years("0984").empty());
    EXPECT_TRUE(nl::date::years("984").empty());
}

TEST(NlTime, Clock) {
    EXPECT_EQ(nl::time::hm("14:30"), (Texts{"veertien uur dertig"}));
    EXPECT_EQ(nl::time::hm("12:00"), (Texts{"twaalf uur", "twaalf uur nul", "twaalf uur nul nul"}));
    EXPECT_EQ(nl::time::hm("9:05"), (Texts{"negen uur vijf", "negen uur nul vijf"}));
    EXPECT_EQ(nl::time::hms("12:00:05"), (Texts{"twaalf uur nul minuten en vijf seconden"}));
    EXPECT_EQ(nl::time::hms("2:01:09"), (Texts{"twee uur een minuut en negen seconden"}));
    EXPECT_EQ(nl::time::hms("1:23:45"), (Texts{"een uur drie\xC3\xABntwintig minuten en vijfenveertig seconden"}));
    EXPECT_EQ(nl::time::hms("14:30:00"), (Texts{"veertien uur dertig minuten"}));
    for (const char * none : {"14:65:00", "14:30:5", "24:00:00", "1:2:3"}) {
        EXPECT_TRUE(nl::time::hms(none).empty()) << none;
    }
    EXPECT_EQ(nl::time::hour("07"), std::optional<std::string>("zeven"));
    EXPECT_EQ(nl::time::hour("00"), std::optional<std::string>("nul"));
    EXPECT_EQ(nl::time::hour("23"), std::optional<std::string>("drie\xC3\xABntwintig"));
    EXPECT_EQ(nl::time::hour("24"), std::nullopt);
    EXPECT_EQ(texts(nl::time::parse("7:75")), (Texts{"zeven uur vijfenzeventig"}));
    EXPECT_EQ(texts(nl::time::parse("00:00")).front(), "nul uur");
    EXPECT_EQ(texts(nl::time::parse("14:30 uur")), (Texts{"veertien uur dertig"}));  // "uur" said once
    EXPECT_EQ(texts(nl::time::parse("14.30 uur")), (Texts{"veertien uur dertig"}));
    for (const char * none : {"2.75 uur", "14.3 uur", "1.4.30 uur"}) {
        EXPECT_TRUE(nl::time::parse(none).empty()) << none;
    }
    for (const char * none : {"24:00", "7:5a", "12.30", "3:15 Pm", "UTC", "9-17"}) {
        EXPECT_TRUE(nl::time::parse(none).empty()) << none;
    }
    for (const char * pm : {"3:15pm", "3:15 pm", "3:15 PM"}) {
        EXPECT_EQ(nl::time::parse(pm), (nl::Readings{{"drie uur vijftien 's middags", 0.95}})) << pm;
    }
}

TEST(NlTime, ZonesAndRanges) {
    EXPECT_EQ(nl::time::parse("14:30 UTC+1"), (nl::Readings{{"veertien uur dertig u t c plus een", 0.94}}));
    EXPECT_EQ(nl::time::parse("14:30 CEST"), (nl::Readings{{"veertien uur dertig c e s t", 0.94}}));
    EXPECT_EQ(nl::time::parse("14:30 UTC\xE2\x88\x92"
                              "1"),
              (nl::Readings{{"veertien uur dertig u t c min een", 0.94}}));
    EXPECT_TRUE(nl::time::parse("14:30 UTC +1").empty());
    EXPECT_TRUE(nl::time::parse("14:30 UTC+01").empty());
    const nl::Readings day = nl::time::parse("9:00-17:00");
    ASSERT_EQ(day.size(), 9u);
    EXPECT_EQ(day[0], (nl::Reading{"negen uur tot zeventien uur", 0.96}));
    EXPECT_EQ(texts(nl::time::parse("9-17:00")),
              (Texts{"negen uur tot zeventien uur", "negen uur tot zeventien uur nul",
                     "negen uur tot zeventien uur nul nul"}));
    EXPECT_EQ(texts(nl::time::parse("9:30 \xE2\x80\x93 17")), (Texts{"negen uur dertig tot zeventien uur"}));
}

TEST(NlTelephone, Groups) {
    EXPECT_EQ(nl::telephone::digits("020", 2, 4), std::optional<std::string>("nul twee nul"));
    EXPECT_EQ(nl::telephone::digits("6", 1, 3), std::optional<std::string>("zes"));
    EXPECT_EQ(nl::telephone::digits("12345", 1, 4), std::nullopt);
    using Groups = std::vector<std::string_view>;
    EXPECT_EQ(nl::telephone::combinations(Groups{"20", "800", "12"}),
              (Texts{"twee nul acht nul nul een twee", "twee nul achthonderd een twee"}));
    EXPECT_EQ(nl::telephone::combinations(Groups{"800", "800"}),
              (Texts{"acht nul nul acht nul nul", "acht nul nul achthonderd", "achthonderd acht nul nul",
                     "achthonderd achthonderd"}));
    EXPECT_EQ(nl::telephone::combinations(Groups{"0800"}), (Texts{"nul acht nul nul"}));
    for (const Groups & bad : {Groups{"12345"}, Groups{"12", ""}, Groups{"1a"}}) {
        EXPECT_TRUE(nl::telephone::combinations(bad).empty());
    }
    EXPECT_EQ(nl::telephone::combinations(Groups{}), (Texts{""}));
    EXPECT_EQ(nl::telephone::split("020,123"), (Groups{"020,123"}));
    EXPECT_EQ(nl::telephone::split("-12 3"), (Groups{"", "12", "3"}));
}

TEST(NlElectronic, Components) {
    const auto read = [](std::string_view text, std::string buf = "") {
        Texts out;
        nl::electronic::component(text, 0, buf, out);
        return out;
    };
    EXPECT_EQ(read("", "pre"), (Texts{"pre"}));
    EXPECT_EQ(read("abc2"), (Texts{"abctwee"}));
    EXPECT_EQ(read("Ab-c"), (Texts{"Ab streepje c"}));
    EXPECT_EQ(read("a.nl"), (Texts{"a punt nl", "a punt n l"}));
    EXPECT_EQ(read("a.nlz"), (Texts{"a punt nlz", "a punt n lz"}));
    EXPECT_EQ(read("x://y"), (Texts{"x dubbele punt slash slash y", "x dubbele punt  slash  slash y"}));
    EXPECT_EQ(read("5%"), (Texts{"vijf procent "}));
    EXPECT_TRUE(read("a b").empty());
    EXPECT_TRUE(read("\xC3\xA9").empty());
}

TEST(NlElectronic, FirstComponentIsTheFirstReading) {
    for (const std::string_view text : {"", "abc2", "Ab-c", "a.nl", "x://y", "5%", "a.b.c/d?e=f&g", "a b", "\xC3\xA9"}) {
        Texts all;
        std::string buf;
        nl::electronic::component(text, 0, buf, all);
        const std::optional<std::string> first = nl::electronic::first_component(text);
        EXPECT_EQ(first, all.empty() ? std::nullopt : std::optional<std::string>(all.front())) << text;
    }
}

TEST(NlMoney, Amounts) {
    for (const char * five : {"\xE2\x82\xAC"
                              "5",
                              "\xE2\x82\xAC 5", "5\xE2\x82\xAC", "5 \xE2\x82\xAC", "5 EUR"}) {
        EXPECT_EQ(texts(nl::money::single(five)), (Texts{"vijf euro"})) << five;
    }
    EXPECT_EQ(texts(nl::money::single("USD 5")), (Texts{"vijf Amerikaanse dollar"}));
    for (const char * none : {"\xE2\x82\xAC  5",
                              "\xE2\x82\xAC"
                              "5,",
                              "\xE2\x82\xAC", "USD", "\xE2\x82\xAC 5k", "\xE2\x82\xAC 2,5m", "2,5m \xE2\x82\xAC",
                              "\xE2\x82\xAC"
                              "2,50m",
                              "\xE2\x82\xAC"
                              "5/abc"}) {
        EXPECT_TRUE(nl::money::single(none).empty()) << none;
    }
    EXPECT_EQ(texts(nl::money::single("\xE2\x82\xAC"
                                      "5m")),
              (Texts{"vijf miljoen euro"}));
    EXPECT_EQ(texts(nl::money::single("\xE2\x82\xAC"
                                      "5/week")),
              (Texts{"vijf euro per week"}));
    for (const char * cents : {"\xE2\x82\xAC 5,50", "5,50 \xE2\x82\xAC"}) {
        EXPECT_EQ(texts(nl::money::single(cents)), (Texts{"vijf euro en vijftig cent"})) << cents;
    }
    for (const char * cents : {"\xE2\x82\xAC"
                               "5,05",
                               "5,05 \xE2\x82\xAC"}) {
        EXPECT_EQ(texts(nl::money::single(cents)), (Texts{"vijf euro en vijf cent"})) << cents;
    }
    // An amount per unit keeps its cents.
    EXPECT_EQ(texts(nl::money::single("\xE2\x82\xAC"
                                      "5,50/h")),
              (Texts{"vijf euro en vijftig cent per uur"}));
    EXPECT_EQ(texts(nl::money::single("\xE2\x82\xAC"
                                      "5,00")),
              (Texts{"vijf euro"}));
    EXPECT_EQ(nl::money::single("\xE2\x82\xAC"
                                "0,50"),
              (nl::Readings{{"nul euro en vijftig cent", 0.0}, {"vijftig cent", -0.05}}));
    EXPECT_EQ(texts(nl::money::single("\xC2\xA3"
                                      "1.000,50")),
              (Texts{"duizend pond en vijftig pence", "eenduizend pond en vijftig pence"}));
    for (const char * k : {"\xE2\x82\xAC"
                           "5k",
                           "\xE2\x82\xAC"
                           "5K",
                           "5k \xE2\x82\xAC"}) {
        EXPECT_EQ(texts(nl::money::single(k)), (Texts{"vijfduizend euro"})) << k;
    }
    for (const char * m : {"\xE2\x82\xAC"
                           "2,5m",
                           "\xE2\x82\xAC"
                           "2.5M"}) {
        EXPECT_EQ(texts(nl::money::single(m)), (Texts{"twee komma vijf miljoen euro"})) << m;
    }
    EXPECT_EQ(texts(nl::money::single("$5/h")), (Texts{"vijf dollar per uur"}));
    EXPECT_EQ(texts(nl::money::single("$5/m")), (Texts{"vijf dollar per meter"}));
    EXPECT_EQ(texts(nl::money::single("\xE2\x82\xAC"
                                      "10/maand")),
              (Texts{"tien euro per maand"}));
    EXPECT_EQ(texts(nl::money::single("Rs. 500")), (Texts{"vijfhonderd Indiase roepie"}));
}

TEST(NlMoney, CurrencyKeysAndPrefixes) {
    for (const char * prefix : {"C", "CA", "CA$", "M", "MX", "MX$", "R", "Rs", "Rs.", "\xE2\x82\xAC"}) {
        EXPECT_TRUE(nl::money::is_currency_prefix(prefix)) << prefix;
    }
    for (const char * other : {"$5", "EURO", ""}) {
        EXPECT_FALSE(nl::money::is_currency_prefix(other)) << other;
    }
    EXPECT_TRUE(nl::money::is_currency_key("CHF"));
    EXPECT_FALSE(nl::money::is_currency_key("CH"));
}

TEST(NlMeasure, Units) {
    for (const char * km : {"5 km", "5km"}) {
        EXPECT_EQ(nl::measure::parse(km), (nl::Readings{{"vijf kilometer", 1.0}})) << km;
    }
    for (const char * none : {"5 KM", "5 Km", "5\xE2\x84\x83", "2020-2021", "5-10-15 km"}) {
        EXPECT_TRUE(nl::measure::parse(none).empty()) << none;
    }
    EXPECT_EQ(texts(nl::measure::parse("5 km/h")), (Texts{"vijf kilometer per uur"}));
    EXPECT_EQ(texts(nl::measure::parse("5 kmh")), (Texts{"vijf kilometer per uur"}));
    EXPECT_EQ(nl::measure::parse("50%"), (nl::Readings{{"vijftig procent", 0.98}}));
    EXPECT_EQ(nl::measure::parse("3 \xE2\x80\xB0"), (nl::Readings{{"drie promille", 0.98}}));
    for (const char * micro : {"5 \xC2\xB5m", "5 \xCE\xBCm"}) {
        EXPECT_EQ(texts(nl::measure::parse(micro)), (Texts{"vijf micrometer"})) << micro;
    }
    for (const char * ohm : {"10 \xCE\xA9", "10 \xE2\x84\xA6"}) {
        EXPECT_EQ(texts(nl::measure::parse(ohm)), (Texts{"tien ohm"})) << ohm;
    }
    for (const char * negative : {"-5 km",
                                  "\xE2\x88\x92"
                                  "5 km"}) {
        EXPECT_EQ(nl::measure::parse(negative), (nl::Readings{{"min vijf kilometer", 1.0}})) << negative;
    }
    EXPECT_EQ(texts(nl::measure::parse("2,5 kWh")),
              (Texts{"twee komma vijf kilowattuur", "twee komma vijf kilowattuur"}));
    EXPECT_EQ(nl::measure::unit_words("kWh"), std::optional<std::string_view>("kilowattuur"));
    EXPECT_EQ(nl::measure::unit_words("kwh"), std::nullopt);
    for (const char * prefix : {"k", "km", "km/", "km/h", "\xC2\xB5", "m\xC2\xB2", "%"}) {
        EXPECT_TRUE(nl::measure::is_unit_prefix(prefix)) << prefix;
    }
    EXPECT_FALSE(nl::measure::is_unit_prefix("kmx"));
}

TEST(NlMeasure, DegreesApproximationsAndRanges) {
    expect_costs(nl::measure::parse("20 \xC2\xB0"
                                    "C"),
                 {(0.0 + 0.97) + 0.98}, "20 C");
    EXPECT_EQ(texts(nl::measure::parse("20 \xC2\xB0"
                                       "C")),
              (Texts{"twintig graden Celsius"}));
    EXPECT_EQ(texts(nl::measure::parse("20\xC2\xB0")), (Texts{"twintig graden"}));
    const nl::Readings one = nl::measure::parse(
        "1 \xC2\xB0"
        "C");
    EXPECT_EQ(texts(one), (Texts{"een graad Celsius", "een graden Celsius"}));
    expect_costs(one, {(0.0 + 0.97) + 0.95, (0.0 + 0.97) + 0.98}, "1 C");
    for (const char * about : {"~5 km", "~ 5 km"}) {
        EXPECT_EQ(texts(nl::measure::parse(about)), (Texts{"ongeveer vijf kilometer"})) << about;
        expect_costs(nl::measure::parse(about), {0.94}, about);
    }
    EXPECT_EQ(texts(nl::measure::parse("\xC2\xB1"
                                       "2%")),
              (Texts{"plusminus twee procent"}));
    expect_costs(nl::measure::parse("\xC2\xB1"
                                    "2%"),
                 {0.94}, "+-2%");
    const nl::Readings warm = nl::measure::parse(
        "~20\xC2\xB0"
        "C");
    EXPECT_EQ(texts(warm), (Texts{"ongeveer twintig graden Celsius"}));
    expect_costs(warm, {(((0.0 + 0.97) + 0.98) + 0.94) - 0.97}, "~20C");
    for (const char * range : {"5-10 km", "5 - 10 km",
                               "5\xE2\x80\x93"
                               "10 km"}) {
        EXPECT_EQ(texts(nl::measure::parse(range)), (Texts{"vijf tot tien kilometer"})) << range;
        expect_costs(nl::measure::parse(range), {0.95}, range);
    }
    EXPECT_EQ(texts(nl::measure::parse("5-10%")), (Texts{"vijf tot tien procent"}));
    expect_costs(nl::measure::parse("5-10%"), {0.95}, "5-10%");
    // A range of degrees, the first side signed too.
    EXPECT_EQ(texts(nl::measure::parse("5-10\xC2\xB0")), (Texts{"vijf tot tien graden"}));
    EXPECT_EQ(texts(nl::measure::parse("20\xE2\x80\x93"
                                       "25 \xC2\xB0"
                                       "C")),
              (Texts{"twintig tot vijfentwintig graden Celsius"}));
    EXPECT_EQ(texts(nl::measure::parse("-5-3 \xC2\xB0"
                                       "C")),
              (Texts{"min vijf tot drie graden Celsius"}));
}

TEST(NlSerial, Codes) {
    EXPECT_EQ(nl::serial::parse("AB-12"), (nl::Readings{{"AB twaalf", 0.0}, {"AB een twee", 0.1}}));
    EXPECT_EQ(nl::serial::parse("AB12"), (nl::Readings{{"AB twaalf", 0.0}, {"AB een twee", 0.1}}));
    EXPECT_EQ(texts(nl::serial::parse("ab_12")), (Texts{"ab twaalf", "ab een twee"}));
    EXPECT_EQ(texts(nl::serial::parse("12/34")),
              (Texts{"twaalf vierendertig", "twaalf drie vier", "een twee vierendertig", "een twee drie vier"}));
    expect_costs(nl::serial::parse("12/34"), {0.0, 0.1, 0.1, 0.2}, "12/34");
    EXPECT_EQ(texts(nl::serial::parse("A1.2")),
              (Texts{"A een punt twee", "A een punt twee", "A een punt twee", "A een punt twee"}));
    expect_costs(nl::serial::parse("A1.2"), {0.0, 0.1, 0.1, 0.2}, "A1.2");
    EXPECT_EQ(nl::serial::parse("007"), (nl::Readings{{"nul nul zeven", 0.1}}));
    EXPECT_EQ(nl::serial::parse("A-007"), (nl::Readings{{"A nul nul zeven", 0.1}}));
    EXPECT_EQ(texts(nl::serial::parse("AB/12")), (Texts{"AB schuine streep twaalf", "AB schuine streep een twee"}));
    for (const char * none : {"AB", "-12", "12-", "12--34", "1..2", "12.", "AB 12", "A1B2", "xy^2", "x^-1", "x^"}) {
        EXPECT_TRUE(nl::serial::parse(none).empty()) << none;
    }
}

// Past the bound only the readings that can be chosen stay, each with the words of every piece.
TEST(NlSerial, BoundedCodesKeepEveryPiece) {
    EXPECT_EQ(nl::serial::parse("12.30-40:97:87", 8),
              (nl::Readings{{"twaalf punt dertig veertig zevenennegentig zevenentachtig", 0.0},
                            {"twaalf punt dertig veertig zevenennegentig acht zeven", 0.1}}));
}

TEST(NlSerial, PowersAndWeights) {
    EXPECT_EQ(nl::serial::parse("x\xC2\xB2"), (nl::Readings{{"x kwadraat", 0.0}}));
    EXPECT_EQ(nl::serial::parse("X\xC2\xB3"), (nl::Readings{{"X tot de derde macht", 0.0}}));
    EXPECT_EQ(nl::serial::parse("x^2"),
              (nl::Readings{{"x kwadraat", 0.0}, {"x tot de macht twee", 0.0}, {"x tot de macht twee", 0.1}}));
    EXPECT_EQ(texts(nl::serial::parse("x^10")), (Texts{"x tot de macht tien", "x tot de macht een nul"}));
    const std::pair<const char *, double> weights[] = {{"0", 0.0},    {"5", 0.0},    {"999", 0.0},
                                                       {"101", 0.01}, {"109", 0.01}, {"110", 0.0}};
    for (const auto & [text, weight] : weights) {
        EXPECT_EQ(nl::serial::simple_weights::raw_weight(text), std::optional<double>(weight)) << text;
    }
    for (const char * bad : {"", "05", "1000", "+5", "1a"}) {
        EXPECT_EQ(nl::serial::simple_weights::raw_weight(bad), std::nullopt) << bad;
    }
}

TEST(NlLexical, RomanNumerals) {
    const std::pair<const char *, const char *> letters[] = {{"XL", "X L"}, {"CD", "C D"}, {"MIX", "M I X"}};
    for (const auto & [text, reading] : letters) {
        EXPECT_EQ(nl::lexical::roman(text, false), (nl::Readings{{reading, 0.9}})) << text;
        EXPECT_TRUE(nl::lexical::roman(text, true).empty()) << text;
    }
    EXPECT_TRUE(nl::lexical::roman("xl", false).empty());
    EXPECT_TRUE(nl::lexical::roman("MIXED", false).empty());
    EXPECT_EQ(nl::lexical::roman("Paus XXI", false), (nl::Readings{{"Paus de eenentwintigste", 0.95}}));
    for (const char * none : {"Paus XXII", "Paus xiv", "Paus III.", "Pieter III", "Koning III", " III", "DEEL II",
                              "Hoofdstuk 3", "XXII eeuw", "xix eeuw", " eeuw", "XIX  eeuw", "de XIXe eeuw"}) {
        EXPECT_TRUE(nl::lexical::roman(none, false).empty()) << none;
    }
    EXPECT_EQ(nl::lexical::roman("Deel II", false), (nl::Readings{{"deel twee", 0.96}}));
    EXPECT_EQ(nl::lexical::roman("Deel II", true), (nl::Readings{{"Deel twee", 0.96}}));
    EXPECT_EQ(nl::lexical::roman("Hoofdstuk XII", false), (nl::Readings{{"hoofdstuk twaalf", 0.96}}));
    EXPECT_EQ(nl::lexical::roman("Klasse IV", false), (nl::Readings{{"klasse vier", 0.96}}));
    EXPECT_TRUE(nl::lexical::roman("Klasse IV", true).empty());
    for (const char * century : {"XIX eeuw", "XIXe eeuw"}) {
        EXPECT_EQ(nl::lexical::roman(century, false), (nl::Readings{{"negentiende eeuw", 0.97}})) << century;
    }
}

TEST(NlLexical, Whitelist) {
    const std::pair<const char *, const char *> cases[] = {
        {"dhr.", "de heer"},
        {"Dhr", "de heer"},
        {"No.", "nummer"},
        {"&", "en"},
        {"CO2", "C O twee"},
        {"dr", "dokter"},
        {"z.g.a.n.", "zo goed als nieuw"},
        {"\xC2\xB1", "plusminus"},
        {"A4", "A vier"},
    };
    for (const auto & [key, expansion] : cases) {
        EXPECT_EQ(nl::lexical::whitelist(key), std::optional<std::string_view>(expansion)) << key;
    }
    for (const char * none : {"DHR.", "dhr. ", "bijv", "Nr", ""}) {
        EXPECT_EQ(nl::lexical::whitelist(none), std::nullopt) << none;
    }
}

}  // namespace
