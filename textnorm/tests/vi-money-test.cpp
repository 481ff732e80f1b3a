// Vietnamese amounts of money: the money tables and their lookups, the scanner's readings
// with their ends and weights, and the agreement of its three runs.

#include "lang/vi/money.h"

#include <gtest/gtest.h>

#include "lang/vi/money_tables.h"
#include "text.h"

#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using namespace talvex_textnorm;
using lang::vi::taggers::money::Money;
namespace money = lang::vi::taggers::money;

// Copies the keys in the bucket's own order and keeps repeats, so the comparisons below check
// order and duplicates as well as membership.
std::vector<std::u32string> keys(const money::CharIndex::Bucket & bucket) {
    std::vector<std::u32string> out;
    for (const money::KeyRow * row : bucket) {
        out.push_back(row->key);
    }
    return out;
}

using Keys = std::vector<std::u32string>;

// Buckets are chosen by one exact character, so "u" and "U" are separate and "Đ" finds nothing
// although "đ" has rows. Row order matters because the scanner reports its readings in it.
TEST(ViMoneyTables, BucketsHoldTheirRowsInTableOrder) {
    // "usd" is expected twice; RowsThatStandTwiceGiveTheirReadingsTwice relies on this repeat.
    EXPECT_EQ(keys(money::currency_index().at(U'u')), (Keys{U"usd", U"usd", U"us$", U"uah"}));
    EXPECT_EQ(keys(money::currency_index().at(U'U')), (Keys{U"USD", U"US$", U"UAH"}));
    EXPECT_EQ(keys(money::currency_index().at(U'đ')), (Keys{U"đô la", U"đ", U"đồng"}));
    EXPECT_TRUE(money::currency_index().at(U'Đ').empty());
    EXPECT_TRUE(money::currency_index().at(U'x').empty());
    EXPECT_TRUE(money::currency_index().at(U"ab", 2).empty());
    EXPECT_EQ(keys(money::prefix_currency_index().at(U'R')), (Keys{U"RUB", U"Rs.", U"Rs", U"R$", U"RMB"}));
    EXPECT_EQ(keys(money::prefix_currency_index().at(U'r')), (Keys{U"rs", U"r$"}));
    EXPECT_TRUE(money::prefix_currency_index().at(U'F').empty());
    EXPECT_EQ(keys(money::prefix_currency_index().at(U'V')), (Keys{U"VND", U"VNĐ"}));
    // No currency beginning with "đ" may precede an amount, which is why "đồng 5" has no reading
    // in the scanner test.
    EXPECT_TRUE(money::prefix_currency_index().at(U'đ').empty());
    // These keys include their slash, yet the bucket is picked by the character after it: "/giờ"
    // lies under "g", and "/" itself is empty.
    EXPECT_EQ(keys(money::per_non_metric_index().at(U'g')), (Keys{U"/giờ", U"/giây"}));
    EXPECT_EQ(keys(money::per_non_metric_index().at(U'd')), (Keys{U"/d", U"/dự án"}));
    EXPECT_TRUE(money::per_non_metric_index().at(U'/').empty());
    EXPECT_EQ(keys(money::quantity_index().at(U'T')), (Keys{U"TR", U"Tr", U"T"}));
    EXPECT_EQ(keys(money::quantity_index().at(U't')), (Keys{U"tr", U"t"}));
    EXPECT_EQ(money::quantity_index().at(U'm').at(0)->words, "triệu");
    EXPECT_EQ(money::minor_label(U"$"), "xu");
    EXPECT_EQ(money::minor_label(U"£"), "penny");
    EXPECT_EQ(money::minor_label(U"MX$"), "centavo");
    // Without a minor label "0,50 USD" can only be read as a decimal, while "0,50$" can be read as
    // cents.
    EXPECT_EQ(money::minor_label(U"USD"), std::nullopt);
}

TEST(ViMoneyTables, NinetyCurrenciesMayStandBeforeAnAmount) {
    size_t before = 0;
    // Adds up the bucket sizes over all code points below 0x20000. It counts rows, not distinct
    // currencies, so adding or removing a prefix row changes the total.
    for (char32_t c = 0; c < 0x20000; ++c) {
        before += money::prefix_currency_index().at(c).size();
    }
    EXPECT_EQ(before, 90u);
}

// The first two digits are the cents, and further digits are accepted only if they are zero: "500"
// is 50 and "120" is 12, but "123" and "005" are refused. A single "5" is padded to 50, and the
// leading zero of "05" is dropped. Zero cents give no words.
TEST(ViMoneyTables, CentsKeepTwoSignificantDigits) {
    const std::pair<const char32_t *, const char *> cases[] = {
        {U"5", "50"}, {U"50", "50"}, {U"500", "50"}, {U"05", "5"}, {U"55", "55"},
        {U"120", "12"}, {U"0", ""}, {U"00", ""}, {U"", ""}, {U"123", ""}, {U"005", ""},
    };
    for (const auto & [digits, cents] : cases) {
        // No result and an empty result both become "" here, so the table does not tell them
        // apart.
        const std::optional<money::Cents> got = money::spell_cents(digits);
        EXPECT_EQ(got ? std::string(got->digits, got->length) : "", cents) << text::encode_utf8(digits);
    }
}

// This is a filter, not a reading: true means only that a currency may follow. "500 người" passes
// although it holds no money, so callers still need the full scan. A false must be right, since it
// would hide an amount. One blank is allowed between words, two are not.
TEST(ViMoneyTables, QuickTestForACurrencyAfterANumber) {
    const std::pair<const char32_t *, bool> cases[] = {
        {U"500 đ", true},       {U"500đ", true},        {U"1.000.000 VND", true}, {U"5 triệu đồng", true},
        {U"2tr USD", true},     {U"500 người", true},   {U"500", false},          {U"500 xe", false},
        {U"12.345,6", false},   {U"12.345,6 $", true},  {U"7 linh $", true},      {U"7  linh $", false},
        {U"2k$", true},         {U"2K5 €", true},
        // No reading takes more than 21 digits without a mark.
        {U"123456789012345678901 đ", true}, {U"1234567890123456789012 đ", false},
    };
    for (const auto & [text, may] : cases) {
        EXPECT_EQ(money::may_have_numeric_currency(text, 0), may) << text::encode_utf8(text);
    }
}

// Ends are offsets just past the suffix, counted in characters from the slash. One text can give
// several: "/cm3" ends at 3 as a length and at 4 as a volume, shorter first. Case counts, so "/Kg"
// and "/H" find nothing, and the unit must touch the slash.
TEST(ViMoneyTables, PerUnitSuffixesInTheirOrder) {
    const std::pair<const char32_t *, std::vector<std::pair<size_t, std::string>>> cases[] = {
        {U"/kg", {{3, "một ki lô gam"}}},
        {U"/GB", {{3, "một gi ga bai"}}},
        {U"/cm3", {{3, "một xăng ti mét"}, {4, "một xăng ti mét khối"}}},
        {U"/km2", {{3, "một ki lô mét"}, {4, "một ki lô mét vuông"}}},
        {U"/m2", {{2, "một mét"}, {3, "một mét vuông"}}},
        {U"/mm", {{3, "một mi li mét"}}},
        // A unit never ends inside a word.
        {U"/giờ", {{4, "trên giờ"}}},
        {U"/dự án", {{6, "một dự án"}}},
        {U"/phút", {{5, "trên phút"}}},
        {U"/lần", {{4, "một lần"}}},
        {U"/gas", {}},
        {U"/H", {}},
        {U"/Kg", {}},
        {U"/", {}},
        {U"/ kg", {}},
    };
    for (const auto & [text, expected] : cases) {
        std::vector<std::pair<size_t, std::string>> found;
        // The scan calls back once for each suffix it finds, so collecting the calls in sequence
        // lets the comparison check their order too.
        money::scan_per_unit(text, 0, [&](size_t end, const money::PerUnit & per_unit) {
            found.emplace_back(end, money::per_unit_words(per_unit));
        });
        EXPECT_EQ(found, expected) << text::encode_utf8(text);
    }
}

struct Reading {
    size_t      end;
    int64_t     weight;
    std::string text;
    bool operator==(const Reading & o) const {
        return std::tie(end, weight, text) == std::tie(o.end, o.weight, o.text);
    }
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of Reading for failures to show readable values.
void PrintTo(const Reading & r, std::ostream * os) {
    *os << "{" << r.end << ", " << r.weight << ", " << r.text << "}";
}

// Every candidate at `position` with the text it materializes to.
std::vector<Reading> readings(std::u32string_view chars, size_t position) {
    // Works in two steps, as the tagger does: candidates() gives only ends and weights, then
    // materialize() fills in the text of each. Both calls must get the same characters and
    // position, because a candidate carries nothing else to find its reading again.
    const Money tagger;
    std::vector<lattice::Candidate> candidates;
    tagger.candidates(chars, position, candidates);
    std::vector<Reading> out;
    for (lattice::Candidate & candidate : candidates) {
        // The text must still be empty at this point, because materialize() leaves a filled one
        // alone.
        EXPECT_TRUE(candidate.text.empty());
        EXPECT_EQ(candidate.id, 0);
        tagger.materialize(chars, position, candidate);
        out.push_back({candidate.end, candidate.weight, candidate.text});
    }
    return out;
}

// A weight is 1100000 plus the cost of the reading. The label with a no-break space costs 100000
// more, hence the pairs 1100000 and 1200000, or 800000 and 900000 once the dot cost of -300000 is
// added. For "0,50$" the cents alone weigh 1099900, just 100 below the reading with both parts,
// and that is the one the sentence tests expect.
TEST(ViMoneyScanner, ReadingsWithTheirEndsAndWeights) {
    // 100đ: the label as written directly after the digits, and with no-break spaces.
    EXPECT_EQ(readings(U"100đ", 0), (std::vector<Reading>{
                                        {4, 1100000, "money { integer_part: \"một trăm\" currency_maj: \"đồng\" }"},
                                        {4, 1200000, "money { integer_part: \"một trăm\" currency_maj: \"đồng\" }"},
                                    }));
    // With a blank written before the label only the dearer variant remains, and its end of 5
    // includes that blank.
    EXPECT_EQ(readings(U"100 đ", 0), (std::vector<Reading>{
                                         {5, 1200000, "money { integer_part: \"một trăm\" currency_maj: \"đồng\" }"},
                                     }));
    // 1.000đ: the dot cost of 1000 is -0.3.
    EXPECT_EQ(readings(U"1.000đ", 0),
              (std::vector<Reading>{
                  {6, 800000, "money { integer_part: \"một nghìn\" currency_maj: \"đồng\" }"},
                  {6, 900000, "money { integer_part: \"một nghìn\" currency_maj: \"đồng\" }"},
              }));
    // 0,50$: the decimal amount, then the cents alone at 1.1 less one ten-thousandth.
    EXPECT_EQ(readings(U"0,50$", 0),
              (std::vector<Reading>{
                  {5, 1200000,
                   "money { integer_part: \"không\" fractional_part: \"năm không\" currency_maj: \"đô\u00A0la\" }"},
                  {5, 1099900, "money { fractional_part: \"năm mươi\" currency_min: \"xu\" preserve_order: true }"},
                  {5, 1100000,
                   "money { integer_part: \"không\" currency_maj: \"đô la\" fractional_part: \"năm mươi\" "
                   "currency_min: \"xu\" preserve_order: true }"},
              }));
    // 5$ with a minus and blanks before it, and the label "đô la" with a no-break space.
    EXPECT_EQ(readings(U"- 2$", 0),
              (std::vector<Reading>{
                  {4, 1100000, "money { negative: \"true\" integer_part: \"hai\" currency_maj: \"đô la\" }"},
                  {4, 1200000, "money { negative: \"true\" integer_part: \"hai\" currency_maj: \"đô\u00A0la\" }"},
              }));
    // A sign, a currency or a number alone is not an amount, so no candidate may come out, not
    // even an empty one.
    EXPECT_TRUE(readings(U"-", 0).empty());
    EXPECT_TRUE(readings(U"- ", 0).empty());
    EXPECT_TRUE(readings(U"$", 0).empty());
    EXPECT_TRUE(readings(U"$ ", 0).empty());
    EXPECT_TRUE(readings(U"đồng 5", 0).empty());
    EXPECT_TRUE(readings(U"500 xe", 0).empty());
}

// For each variant of the label the suffix reading comes first, then the plain one. The suffix
// adds no cost: ends 7 and 2 both weigh 1100000, so they differ only in how much text they cover.
TEST(ViMoneyScanner, PerUnitReadingsComeBeforeThePlainOne) {
    EXPECT_EQ(readings(U"5đ/ngày", 0),
              (std::vector<Reading>{
                  {7, 1100000,
                   "money { integer_part: \"năm\" currency_maj: \"đồng\" morphosyntactic_features: \"trên ngày\" }"},
                  {2, 1100000, "money { integer_part: \"năm\" currency_maj: \"đồng\" }"},
                  {7, 1200000,
                   "money { integer_part: \"năm\" currency_maj: \"đồng\" morphosyntactic_features: \"trên ngày\" }"},
                  {2, 1200000, "money { integer_part: \"năm\" currency_maj: \"đồng\" }"},
              }));
    // No suffix after a blank.
    EXPECT_EQ(readings(U"5đ /kg", 0).size(), 2u);
}

TEST(ViMoneyScanner, RowsThatStandTwiceGiveTheirReadingsTwice) {
    const std::vector<Reading> got = readings(U"1.000usd", 0);
    // Stops the test before the fixed indexes below could run past the end; more than four
    // readings are allowed.
    ASSERT_GE(got.size(), 4u);
    EXPECT_EQ(got[0].weight, 800000);
    EXPECT_EQ(got[1].weight, 900000);
    // The second "usd" row repeats the pair of the first: 800000 is 1100000 less 300000 for the
    // dotted 1000, and 900000 has the no-break label.
    EXPECT_EQ(got[2], got[0]);
    EXPECT_EQ(got[3], got[1]);
}

TEST(ViMoneyScanner, AFilledCandidateKeepsItsText) {
    const Money tagger;
    // End 4 and weight 1100000 match a real reading of "100đ", so the text survives only because
    // it was already filled, not for lack of a match.
    lattice::Candidate candidate{"kept", 4, 1100000, 0};
    tagger.materialize(U"100đ", 0, candidate);
    EXPECT_EQ(candidate.text, "kept");
}

// The candidates run, the materialize run and the run that writes every text at once find
// the same readings in the same order, and each candidate materializes to the text of the
// first reading of its end and cost.
TEST(ViMoneyScanner, ThreeRunsAgree) {
    // Positions and ends count code points, so the UTF-8 text must be decoded before it is
    // scanned.
    const std::u32string chars = text::decode_utf8(
        "Giá 100.000đ, 100.000 đ, 1.000.000 đồng, 5 triệu đồng, 2tr5 USD, 1,5tr đồng, 1.5tr đồng, 0,50$, 5,50$, "
        "5.50$, 50.000 đ/kg, 200.000đ/ngày, 5$/h, 1.000,5tr đồng, 1.000,50 $, 1.000,05 US$, 1.000usd, 2k$, 2K5 €, "
        "$5, $ 5, US$5, $1,000, $1,000.00, $1,250.5, $0.50, $5.25, $5,5, $5.250, $5,250, $1,5tr, $2tr5, $2t5, "
        "$1.000,50, $1.000,00, $1.000,500, $1.000.500k, $,5, US$ 1,5 triệu, €0,50, ¥100, VND 500.000, -5 USD, "
        "− 2$, 1.000 cents, 7 linh $, 5 nghìn tỷ đồng, 12345678901234567890123 đ, 1,5 đ/kg, 5 triệu đồng/tháng, "
        "1.000đ/ngày, 5$/m2, 5$/cm3, ~5$");
    // Starts at each character, also inside words and numbers, so the runs must agree on tails
    // such as "00.000đ" and on places without any reading.
    for (size_t position = 0; position < chars.size(); ++position) {
        std::vector<std::pair<size_t, int64_t>> spans;
        std::vector<std::string> texts;
        Money::scan_selected(chars, position, std::nullopt, true, [&](size_t end, std::string text, int64_t cost) {
            // The scan reports the bare cost, while candidates carry 1100000 on top of it; adding
            // it here makes the two comparable.
            spans.emplace_back(end, cost + 1100000);
            texts.push_back(std::move(text));
        });
        const std::vector<Reading> got = readings(chars, position);
        // Both lists are indexed by k below, so their sizes have to match first.
        ASSERT_EQ(got.size(), spans.size()) << position;
        for (size_t k = 0; k < got.size(); ++k) {
            EXPECT_EQ(got[k].end, spans[k].first) << position;
            EXPECT_EQ(got[k].weight, spans[k].second) << position;
            // Looks for the first reading with the same end and weight, because materialize()
            // cannot tell such readings apart. With the doubled "usd" rows the third span equals
            // the first, so its text is compared with texts[0]. The loop stops at k at the latest,
            // since spans[k] equals itself.
            size_t first = 0;
            while (spans[first] != spans[k]) {
                ++first;
            }
            EXPECT_FALSE(got[k].text.empty()) << position << " " << got[k].end;
            EXPECT_EQ(got[k].text, texts[first]) << position << " " << got[k].end;
        }
    }
}

}  // namespace
