// Slovak money tables and readings, and measures, read in both phases.

#include "lang/sk/measure.h"
#include "lang/sk/money.h"
#include "sk-phases.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace sk = talvex_textnorm::lang::sk;
namespace money = talvex_textnorm::lang::sk::money;
namespace measure = talvex_textnorm::lang::sk::measure;
using sk_test::both_phases;
using sk_test::show;

using Readings = std::vector<std::pair<std::string, double>>;

// Flattens the readings to pairs of text and weight, so that whole lists, their order included,
// can be compared in one EXPECT_EQ. An empty result means the text is not read as money.
Readings readings_of(const std::string & text) {
    Readings out;
    for (const money::MoneyReading & r : money::money_with_mask(text, money::matching_currencies(text))) {
        out.emplace_back(r.text, r.weight);
    }
    return out;
}

// Shows a bucket as "marker/row" strings in its own order. The byte is unsigned because a UTF-8
// byte such as 0xE2 would be a negative index where char is signed.
std::vector<std::string> bucket(const money::Buckets<money::Marker> & buckets, unsigned char byte) {
    std::vector<std::string> out;
    for (const money::Marker & m : buckets[byte]) {
        out.push_back(m.marker + "/" + std::to_string(m.row));
    }
    return out;
}

TEST(SkMoneyTables, RowsBucketsAndWords) {
    ASSERT_EQ(money::currencies().size(), 25u);
    ASSERT_EQ(money::scales().size(), 4u);
    EXPECT_EQ(money::currencies()[0].major.markers, "€|EUR|eur|euro");
    EXPECT_EQ(money::scales()[0].markers, "k|K|tis.");
    EXPECT_EQ(money::symbols()[8], std::vector<std::string>{"CHF"});
    EXPECT_EQ(money::minor_symbols()[18], std::vector<std::string>{"k"});
    // Signs from U+20A0 on begin with the UTF-8 byte 0xE2, so they share one bucket, here in
    // ascending row order.
    EXPECT_EQ(bucket(money::markers(), 0xE2),
              (std::vector<std::string>{"€/0", "₽/4", "₩/13", "₪/14", "₴/15", "₫/16", "₦/18", "₱/19", "₺/22", "₹/23"}));
    std::vector<std::string> dollars = bucket(money::end_markers(), '$');
    // Sorting leaves the bucket's own order out of this check; what counts is which markers end in
    // "$".
    std::sort(dollars.begin(), dollars.end());
    EXPECT_EQ(dollars, (std::vector<std::string>{"$/1", "A$/10", "CA$/9", "MX$/12", "R$/11", "US$/1"}));
    std::vector<std::string> dotted;
    for (const money::ScaleMarker & s : money::scale_suffixes()['.']) {
        dotted.push_back(s.marker);
    }
    EXPECT_EQ(dotted, (std::vector<std::string>{"tis.", "mil.", "mld.", "bil."}));
    // Markers are filed by their last byte, so "mil." is under the point and "mil" under l; a bare
    // "bil" would make this size two.
    ASSERT_EQ(money::scale_suffixes()['l'].size(), 1u);
    EXPECT_EQ(money::scale_suffixes()['l'][0].marker, "mil");
    const auto & words = money::currency_words();
    EXPECT_EQ(words.size(), 30u);
    EXPECT_EQ(words.count(U"Kč") + words.count(U"zł"), 2u);
    // Counts cannot be negative, so a sum of 0 proves that all four are missing.
    EXPECT_EQ(words.count(U"US$") + words.count(U"Rs.") + words.count(U"€") + words.count(U"Eur"), 0u);
    // Bit n stands for row n. "5 CA$" ends in "$" (row 1), "CA$" (row 9) and "A$" (row 10), so
    // three bits are set: 2 + 512 + 1024. The mask holds candidates; the reading below settles on
    // Canadian dollars.
    EXPECT_EQ(money::matching_currencies("5 CA$"), (1u << 1) | (1u << 9) | (1u << 10));
}

TEST(SkMoneyTables, LinesWithTooFewFieldsAreSkipped) {
    // The totals stand in for a listing of the unit table: a row lost, added or split in another
    // way moves 138 or the 183 markers below.
    EXPECT_EQ(measure::units().size(), 138u);
    size_t markers = 0;
    for (const money::Noun & unit : measure::units()) {
        markers += money::split_markers(unit.markers).size();
    }
    EXPECT_EQ(markers, 183u);
    std::vector<std::string> m_bucket;
    for (const money::ScaleMarker & s : measure::unit_suffixes()['m']) {
        m_bucket.push_back(s.marker);
    }
    // Order counts here. The two entries that look like "µm" differ in their first letter, U+00B5
    // and U+03BC.
    EXPECT_EQ(m_bucket, (std::vector<std::string>{"m", "km", "cm", "mm", "µm", "μm", "nm", "l/100 km", "Nm", "N·m",
                                                  "bpm", "kWh/100 km", "g/km", "atm"}));
}

TEST(SkMoney, ReadingsInOrderWithTheirWeights) {
    // Weight 0 is the normal case and a lower weight wins: "0,50 €" also offers "päťdesiat centov"
    // at -0.01, the form the sentence tests expect. "3,141 €" prefers thousands at -0.02 to a
    // decimal. Leading zeros, thirteen digits or an unlisted spelling such as "Eur" give no
    // reading.
    const std::vector<std::pair<std::string, Readings>> rows = {
        {"5 €", {{"päť eur", 0}}},
        {"5€", {{"päť eur", 0}}},
        {"€5", {{"päť eur", 0}}},
        {"€ 5", {{"päť eur", 0}}},
        {"5 EUR", {{"päť eur", 0}}},
        {"EUR 5", {{"päť eur", 0}}},
        {"1 €", {{"jedno euro", 0}}},
        {"1 $", {{"jeden dolár", 0}}},
        {"1 £", {{"jedna libra", 0}}},
        {"2 €", {{"dve eurá", 0}}},
        {"2 $", {{"dva doláre", 0}}},
        {"3 £", {{"tri libry", 0}}},
        {"10 €", {{"desať eur", 0}}},
        {"1,50 €", {{"jedno euro päťdesiat centov", 0}}},
        {"1.50 €", {{"jedno euro päťdesiat centov", 0}}},
        {"2,5 €", {{"dve eurá päťdesiat centov", 0}}},
        {"0,50 €", {{"nula eur päťdesiat centov", 0}, {"päťdesiat centov", -0.01}}},
        {"5,00 €", {{"päť eur", 0}}},
        {"5,0 €", {{"päť eur", 0}}},
        {"0,00 €", {{"nula eur", 0}}},
        {"3,14159 €", {{"tri čiarka jeden štyri jeden päť deväť eura", 0}}},
        {"3,141 €", {{"tritisíc sto štyridsaťjeden eur", -0.02}, {"tri čiarka jeden štyri jeden eura", 0}}},
        {"5 mil. €", {{"päť miliónov eur", 0}}},
        {"$2M", {{"dva milióny dolárov", 0}}},
        {"1 mld. €", {{"jedna miliarda eur", 0}}},
        {"1 250 000 000 000 000 €", {{"jedna biliarda dvesto päťdesiat biliónov eur", 0}}},
        {"1,5 mld. €", {{"jedna celá päť desatín miliardy eur", 0}}},
        {"-5 €", {{"mínus päť eur", 0}}},
        {"−5 €", {{"mínus päť eur", 0}}},
        {"5 €/h", {{"päť eur za hodinu", 0}}},
        {"5 € /kg", {{"päť eur za kilogram", 0}}},
        {"-5 €/h", {{"mínus päť eur za hodinu", 0}}},
        {"10-20 €", {{"desať až dvadsať eur", 0}}},
        {"10 € – 20 €", {{"desať eur až dvadsať eur", 0}}},
        {"5 € 50 c", {{"päť eur päťdesiat centov", 0}}},
        {"5 руб. 50 коп.", {{"päť rubľov päťdesiat kopejok", 0}}},
        {"5 US$", {{"päť dolárov", 0}}},
        {"5 CA$", {{"päť kanadských dolárov", 0}}},
        {"1 Kč", {{"jedna česká koruna", 0}}},
        {"20 Kč", {{"dvadsať českých korún", 0}}},
        {"€", {}},
        {"5 Eur", {}},
        {"50 c", {}},
        {"05 €", {}},
        {"1234567890123 €", {}},
    };
    for (const auto & [text, expected] : rows) {
        Readings built = readings_of(text);
        EXPECT_EQ(built, expected) << text;
        Readings enumerated;
        {
            // The guard turns building off until the end of this block, then restores it for the
            // next row.
            sk::Restore off;
            enumerated = readings_of(text);
        }
        ASSERT_EQ(enumerated.size(), built.size()) << text;
        for (size_t i = 0; i < built.size(); ++i) {
            // While enumerating, a reading keeps its place and weight but has no words.
            EXPECT_EQ(enumerated[i], (std::pair<std::string, double>{"", built[i].second})) << text;
        }
    }
}

TEST(SkMeasures, CountsAgreeWithTheUnit) {
    // The count picks the form: "jeden kilogram", "dva metre", "päť kilogramov", but 21 and 22
    // take the form of five, "dvadsaťjeden metrov", and a decimal takes the genitive singular,
    // "tony". Several blanks are accepted; a no-break space, a closing point or capitals as in
    // "5KG" are not.
    const std::vector<std::pair<const char *, const char *>> exact = {
        {"1 kg", "jeden kilogram"},
        {"1 t", "jedna tona"},
        {"1 %", "jedno percento"},
        {"2 m", "dva metre"},
        {"2 t", "dve tony"},
        {"2 %", "dve percentá"},
        {"2 mAh", "dve miliampérhodiny"},
        {"50 MP", "päťdesiat megapixelov"},
        {"2 MP", "dva megapixely"},
        {"0 °C", "nula stupňov Celzia"},
        {"5 kg", "päť kilogramov"},
        {"10 km", "desať kilometrov"},
        {"21 m", "dvadsaťjeden metrov"},
        {"22 m", "dvadsaťdva metrov"},
        {"2,5 t", "dve celé päť desatín tony"},
        {"5 mg", "päť miligramov"},
        {"5 kcal", "päť kilokalórií"},
        {"5 GHz", "päť gigahertzov"},
        {"230 V~", "dvesto tridsať voltov"},
        {"5 m2", "päť štvorcových metrov"},
        {"5 m²", "päť štvorcových metrov"},
        {"5kg", "päť kilogramov"},
        {"5   kg", "päť kilogramov"},
        {"5KG", "<none>"},
        {"kg", "<none>"},
        {"5 kg.", "<none>"},
        {"5 k g", "<none>"},
        {"5\u00A0kg", "<none>"},
        {"x kg", "<none>"},
    };
    for (const auto & row : exact) {
        const char * text = row.first;
        EXPECT_EQ(show(both_phases([&] { return measure::core(text, false); })), row.second) << text;
    }
    // With true as the second argument the whole count stands in the genitive, as after "okolo": 1
    // m is "jedného metra". The decimal reads the same both ways.
    const std::vector<std::pair<const char *, const char *>> approximate = {
        {"1 m", "jedného metra"},
        {"1 t", "jednej tony"},
        {"1 %", "jedného percenta"},
        {"2 m", "dvoch metrov"},
        {"2,5 t", "dve celé päť desatín tony"},
    };
    for (const auto & row : approximate) {
        const char * text = row.first;
        EXPECT_EQ(show(both_phases([&] { return measure::core(text, true); })), row.second) << text;
    }
}

TEST(SkMeasures, AgreementOfOneAndTwoFollowsTheGender) {
    // The letters stand for the forms after one, after two to four and from five on, so the output
    // shows which was chosen.
    EXPECT_EQ(show(measure::agree("1", "a", "b", "c", "m")), "jeden a");
    EXPECT_EQ(show(measure::agree("1", "a", "b", "c", "mf")), "jeden a");
    EXPECT_EQ(show(measure::agree("1", "a", "b", "c", "f")), "jedna a");
    EXPECT_EQ(show(measure::agree("1", "a", "b", "c", "n")), "jedno a");
    EXPECT_EQ(show(measure::agree("2", "a", "b", "c", "f")), "dve b");
    EXPECT_EQ(show(measure::agree("2", "a", "b", "c", "n")), "dve b");
    EXPECT_EQ(show(measure::agree("4", "a", "b", "c", "n")), "štyri b");
    EXPECT_EQ(show(measure::agree("5", "a", "b", "c", "n")), "päť c");
    // Text that is no number gives no reading instead of a bare unit.
    EXPECT_EQ(show(measure::agree("x", "a", "b", "c", "n")), "<none>");
}

}  // namespace
