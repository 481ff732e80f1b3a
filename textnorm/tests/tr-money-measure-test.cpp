// Turkish currency tables, money readings and measures, with their counts and the quick
// tag of reading 0.

#include "lang/tr/measure.h"
#include "lang/tr/mod.h"
#include "lang/tr/money.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace tr = talvex_textnorm::lang::tr;
namespace money = tr::money;
using Strings = std::vector<std::string>;

std::string name_of(const money::Tables & t, bool prefix, const std::string & symbol) {
    for (const money::Currency & row : prefix ? t.prefix : t.suffix) {
        if (row.symbol == symbol) {
            return row.name;
        }
    }
    return "<none>";
}

// Copies the symbols out of the row pointers, so a comparison looks at the texts and not at
// addresses.
Strings symbols(const std::vector<const money::Currency *> & rows) {
    Strings out;
    for (const money::Currency * row : rows) {
        out.push_back(row->symbol);
    }
    return out;
}

TEST(TrCurrencyTables, RowsAndIndexes) {
    const money::Tables & t = money::tables();
    // The sizes are exact, so adding or removing a currency row means changing these numbers as
    // well.
    EXPECT_EQ(t.prefix.size(), 47u);
    EXPECT_EQ(t.suffix.size(), 45u);
    for (const bool prefix : {true, false}) {
        EXPECT_EQ(name_of(t, prefix, "₺"), "lira");
        EXPECT_EQ(name_of(t, prefix, "TRY"), "türk lirası");
        EXPECT_EQ(name_of(t, prefix, "RUB"), "rus rublesi");
        EXPECT_EQ(name_of(t, prefix, "₽"), "ruble");
    }
    Strings u;
    // The prefix index goes by the first character of a symbol, so 'U' leads to US$, UAH and USD.
    // The comparison is of vectors, so the order of the rows counts too.
    for (const money::Currency * row : t.prefix_index['U']) {
        u.push_back(row->symbol);
    }
    EXPECT_EQ(u, (Strings{"US$", "UAH", "USD"}));
    Strings dollars;
    // The suffix index goes by the last character instead: '$' finds CA$ and MX$ next to the plain
    // sign, and '.' finds "TL." and "Rs.".
    for (const money::Currency * row : t.suffix_index['$']) {
        dollars.push_back(row->symbol);
    }
    EXPECT_EQ(dollars, (Strings{"$", "CA$", "A$", "R$", "MX$"}));
    Strings dots;
    for (const money::Currency * row : t.suffix_index['.']) {
        dots.push_back(row->symbol);
    }
    EXPECT_EQ(dots, (Strings{"TL.", "Rs."}));
    size_t words = 0;
    // The words are spread over several lists, so their sizes are summed; the total does not show
    // which list a word is in.
    for (const Strings & list : t.suffix_words) {
        words += list.size();
    }
    EXPECT_EQ(words, 29u);
    // A character shared by several symbols is listed once: 'U' has three rows but one entry. The
    // order is compared as well.
    EXPECT_EQ(t.prefix_initials,
              (std::vector<char32_t>{U'₺', 'T',  '$', 'U',  'C',  'A',  U'€', U'£', U'¥', U'₽', U'₹',
                                     U'₩', 'B',  'R', 'M',  'K',  'I',  U'₪', U'₴', 'V',  U'₫',   U'৳',
                                     'N',  U'₦', 'P', U'₱', U'฿', U'֏', 'E',  'G',  'J',  U'¢'}));
    // Of the three symbols under 'U', only the one that the text really begins with is returned.
    EXPECT_EQ(symbols(money::prefix_match("US$5")), (Strings{"US$"}));
}

TEST(TrCurrencyTables, LoaderSkipsShortLines) {
    // A row needs three fields. X1 has exactly three, X2 has two and is dropped like the blank
    // line, and X3 brings a fourth field and a line end with a carriage return.
    const std::vector<money::Currency> rows = money::load_currencies("X1\ta\tb\nX2\tonly\n\nX3\tc\td\te\r\n");
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[0].symbol, "X1");
    // Skipped lines leave no gap, so X3 directly follows X1.
    EXPECT_EQ(rows[1].symbol, "X3");
    EXPECT_EQ(rows[1].minor, "d");
    EXPECT_EQ(rows[2].symbol, "CHF");
}

// Zero parts are left unspoken: 5,00 TL has no kuruş and 0,50 TL no lira. A single decimal counts
// as tenths, so 5,5 TL is fifty kuruş. Three decimals give two readings, four give one and five
// give none. A rate unit goes to the front, so 5 TL/saat begins with "saatlik".
TEST(TrMoney, Readings) {
    const std::pair<const char *, Strings> cases[] = {
        {"5 TL", {"beş lira"}},
        {"5TL", {"beş lira"}},
        {"₺5", {"beş lira"}},
        {"5₺", {"beş lira"}},
        {"5 TRY", {"beş türk lirası"}},
        {"$5", {"beş dolar"}},
        {"5$", {"beş dolar"}},
        {"USD 5", {"beş amerikan doları"}},
        {"5 USD", {"beş amerikan doları"}},
        {"5,00 TL", {"beş lira"}},
        {"0,50 TL", {"elli kuruş"}},
        {"12,50 TL", {"on iki lira elli kuruş"}},
        {"5,05 TL", {"beş lira beş kuruş"}},
        {"05,50 TL", {}},
        {",50 TL", {}},
        {"5,5 TL", {"beş lira elli kuruş"}},  // tenths
        {"-5 TL", {"eksi beş lira"}},
        {"\u22125 TL", {"eksi beş lira"}},
        {"-$5", {"eksi beş dolar"}},
        {"-$5k", {}},
        {"$5k", {"beş bin dolar"}},
        {"$5 k", {"beş bin dolar"}},
        {"$5bin", {}},
        {"5 TL/saat", {"saatlik beş lira"}},
        {"5 TL/h", {"saatlik beş lira"}},
        {"15 €/sa", {"saatlik on beş euro"}},
        {"5 TL/saat/gün", {}},
        {"3 TL/kWh", {"kilovatsaati üç lira"}},
        // Three or four decimals are no cents: a decimal before the currency.
        {"2,1234 TL/kWh", {"kilovatsaati iki virgül bir iki üç dört lira"}},
        {"3,456 TL", {"üç virgül dört yüz elli altı lira", "üç virgül dört beş altı lira"}},
        {"2,12345 TL", {}},
        {"25.000 TL/m²", {"metrekaresi yirmi beş bin lira"}},
        {"3,456 TL/m³", {"metreküpü üç virgül dört yüz elli altı lira", "metreküpü üç virgül dört beş altı lira"}},
        {"45 TL/lt", {"litresi kırk beş lira"}},
        {"5-10 TL", {"beş ila on lira"}},
        {"5-10 TL/saat", {"saatlik beş ila on lira"}},
        {"05-10 TL", {}},
        {"5 TL - 10 TL", {"beş lira ila on lira"}},
        {"5 milyon TL", {"beş milyon lira"}},
        {"250 bin €", {"iki yüz elli bin euro"}},
        {"1,5 milyar TL", {"bir virgül beş milyar lira"}},
        {"-5 milyon TL", {"eksi beş milyon lira"}},
        {"1,2 trilyon TL", {"bir virgül iki trilyon lira"}},
        // A case suffix after the currency joins its last word in its harmony.
        {"100 TL'ye", {"yüz liraya"}},
        {"50 TL’lik", {"elli liralık"}},
        {"100 €'ya", {"yüz euroya"}},
        {"20 $'a", {"yirmi dolara"}},
        {"99,90 TL'den", {"doksan dokuz lira doksan kuruştan"}},
        {"5,50 $'dan", {"beş dolar elli sentten"}},
        // After an amount with its currency before it, the suffix joins the currency's word.
        {"$100'ü", {"yüz doları"}},
        {"₺100'e", {"yüz liraya"}},
        {"₺100'ün", {"yüz liranın"}},
        {"€50'yle", {"elli euroyla"}},
        {"$5'lık", {"beş dolarlık"}},
        // A whole amount closed by ",-" or ".-".
        {"99,- TL", {"doksan dokuz lira"}},
        {"1.250,-₺", {"bin iki yüz elli lira"}},
        {"150.- €", {"yüz elli euro"}},
        {"₺99,-", {"doksan dokuz lira"}},
        {"99,-", {}},
        {"99,5- TL", {}},
    };
    for (const auto & [text, readings] : cases) {
        // The list, the count and the quick tag come from three functions that must change
        // together. The count has to match even where there is no reading, as for "99,-" without a
        // currency.
        EXPECT_EQ(money::readings(text), readings) << text;
        EXPECT_EQ(money::count(text), readings.size()) << text;
        if (const std::optional<std::string> quick = money::simple_tag(text)) {
            // The ASSERT stands before readings[0] because a quick tag for a text without readings
            // would otherwise index an empty vector.
            ASSERT_FALSE(readings.empty()) << text;
            EXPECT_EQ(*quick, tr::name_tag(readings[0])) << text;
        }
    }
    EXPECT_EQ(money::simple_tag("5 TL").value_or("<none>"), "name: \"beş\u00A0lira\"");
    // An absent quick tag does not mean an unreadable text: the same amount has a full reading on
    // the next line.
    EXPECT_FALSE(money::simple_tag("$5,50"));
    EXPECT_EQ(money::readings("$5,50").at(0), "beş dolar elli sent");
    // For these mixed spellings the loop compares the two functions with each other and fixes no
    // wording.
    for (const char * text : {"US $5", "USD$1,5"}) {
        EXPECT_EQ(money::count(text), money::readings(text).size()) << text;
    }
    // After "USD$" the amount stays a decimal, "bir virgül beş", whereas $5,50 above is split into
    // dollars and cents.
    EXPECT_EQ(money::readings("USD$1,5"), (Strings{"bir virgül beş dolar"}));
}

// At most one space may stand between number and unit, and the number may not have a leading zero,
// though a plain 0 is fine. An hourly speed puts "saatte" in front, while km/s is spoken with
// "bölü". A pair such as 120/80 is read before mmHg but not before km.
TEST(TrMeasure, Readings) {
    const std::pair<const char *, Strings> cases[] = {
        {"5 km", {"beş kilometre"}},
        {"5km", {"beş kilometre"}},
        {"5  km", {}},
        {"5 cm²", {"beş santimetrekare"}},
        {"-3 °C", {"eksi üç derece"}},
        {"\u22123 °C", {"eksi üç derece"}},
        {"3 °F", {"üç derece fahrenheit"}},
        {"10-20 cm", {"on ila yirmi santimetre"}},
        {"10 \u2013 20 cm", {"on ila yirmi santimetre"}},
        {"05 km", {}},
        {"0 km", {"sıfır kilometre"}},
        {"km", {}},
        {"5 kb", {}},
        {"5 km/s", {"beş kilometre bölü saniye"}},
        {"120 km/sa", {"saatte yüz yirmi kilometre"}},
        {"30-40 km/h", {"saatte otuz ila kırk kilometre"}},
        {"40 µg/m³", {"kırk mikrogram bölü metreküp"}},
        {"2 MWh", {"iki megavatsaat"}},
        {"2,5 kg", {"iki virgül beş kilogram"}},
        {"2 milyon km", {"iki milyon kilometre"}},
        {"2,5 milyon km", {"iki virgül beş milyon kilometre"}},
        {"120/80 mmHg", {"yüz yirmi bölü seksen milimetre cıva"}},
        {"120/80 km", {}},
    };
    for (const auto & [text, readings] : cases) {
        EXPECT_EQ(tr::measure::readings(text), readings) << text;
        EXPECT_EQ(tr::measure::count(text), readings.size()) << text;
        // The quick tag is held to reading 0 whenever there is one; its absence is accepted here
        // without a failure.
        if (const std::optional<std::string> quick = tr::measure::simple_tag(text)) {
            ASSERT_FALSE(readings.empty()) << text;
            EXPECT_EQ(*quick, tr::name_tag(readings[0])) << text;
        }
    }
    const Strings thousand = tr::measure::readings("1.000 km");
    // Calling back() on an empty vector is undefined, so the test stops here if there is no
    // reading.
    ASSERT_FALSE(thousand.empty());
    // Just the last reading is fixed, the one that takes the point as grouping thousands. How many
    // come before it is left open, but count must agree with the list.
    EXPECT_EQ(thousand.back(), "bin kilometre");
    EXPECT_EQ(tr::measure::count("1.000 km"), thousand.size());
    EXPECT_EQ(tr::measure::simple_tag("5 km").value_or("<none>"), "name: \"beş\u00A0kilometre\"");
    // A quantity word may carry a suffix, as "milyarlık" does, but it must be in lower case.
    EXPECT_TRUE(tr::measure::is_quantity("milyarlık"));
    EXPECT_FALSE(tr::measure::is_quantity("Milyon"));
}

}  // namespace
