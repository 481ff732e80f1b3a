// The English money and money-range taggers: the reading rules, minor units, per-unit
// endings, and the tag text written again from a reading.

#include "en-candidates.h"
#include "en-utf8.h"
#include "lang/en/lazy.h"
#include "lang/en/taggers/money.h"

#include <gtest/gtest.h>

namespace money = talvex_textnorm::lang::en::taggers::money;
namespace lazy = talvex_textnorm::lang::en::lazy;
using en_test::propose;
using en_test::Proposal;
using en_test::utf8;

namespace {

// Drops the weight and keeps the end position and the tag text, in the order in which propose
// returns them. The expected lists must therefore follow that order too; weights are checked
// apart, in MinorReadingsWeighLess.
std::vector<std::pair<size_t, std::string>> texts(const talvex_textnorm::lattice::Classifier & tagger,
                                                  std::u32string_view chars) {
    std::vector<std::pair<size_t, std::string>> out;
    for (const Proposal & p : propose(tagger, chars)) {
        out.emplace_back(std::get<0>(p), std::get<2>(p));
    }
    return out;
}

// The UTF-8 bytes of U+00A0. The tagger joins currency names of several words with it, so an
// ordinary space in an expected text would not match.
const std::string NBSP = "\xC2\xA0";

// Builds the tag text of an amount read without a fraction. Here the currency comes before the
// integer; readings with minor units put the integer first, so those are spelled out in the cases.
std::string whole(std::string_view currency, std::string_view words) {
    return "money { currency_maj: \"" + std::string(currency) + "\" integer_part: \"" + std::string(words) + "\" }";
}

}  // namespace

// The digits after the point become a count of minor units: one digit counts as tens ("5" gives
// "50"), a leading zero goes ("05" gives "5"), and a third digit is accepted when it is a zero
// ("250" gives "25"). Zero amounts and "125" give no count.
TEST(EnglishMoney, TwoDigits) {
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {"5", "50"}, {"50", "50"}, {"05", "5"}, {"25", "25"}, {"250", "25"},
        {"0", std::nullopt}, {"00", std::nullopt}, {"125", std::nullopt},
    };
    for (const auto & [digits, minor] : cases) {
        EXPECT_EQ(money::two_digits(digits), minor) << digits;
    }
}

TEST(EnglishMoney, ReadingsAtTheirEnds) {
    // Texts are compared byte for byte, so the two leading spaces matter. Singular minor units
    // ("cent", "penny") are written out in their own cases.
    const std::string cents = "  currency_min: \"cents\" preserve_order: true }";
    using Texts = std::vector<std::pair<size_t, std::string>>;
    struct Case {
        std::u32string text;
        Texts          texts;
    };
    // Ends count code points, so the euro sign is one position and "€1.01" ends at 5. "$1" takes
    // the singular, while "$1.234" reads its fraction digit by digit and takes "dollars". For yen
    // no reading with a fraction is expected, and "$05.50" gives nothing because of its leading
    // zero.
    const Case cases[] = {
        {U"$5", {{2, whole("dollars", "five")}}},
        {U"$1", {{2, whole("dollar", "one")}}},
        // Ends inside a number are dropped: $5.0 is read, but not as a candidate of $5.00.
        {U"$5.00", {{2, whole("dollars", "five")}, {5, whole("dollars", "five")}}},
        {U"$5.0", {{2, whole("dollars", "five")}, {4, whole("dollars", "five")}}},
        {U"$5.", {{2, whole("dollars", "five")}}},
        {U"$5.50",
         {{2, whole("dollars", "five")},
          {5, "money { integer_part: \"five\" currency_maj: \"dollars\" fractional_part: \"fifty\"" + cents}}},
        {U"\u20AC1.01",
         {{2, whole("euro", "one")},
          {5,
           "money { integer_part: \"one\" currency_maj: \"euro\" fractional_part: \"one\"  currency_min: \"cent\" "
           "preserve_order: true }"}}},
        {U"\u00A32.01",
         {{2, whole("pounds", "two")},
          {5,
           "money { integer_part: \"two\" currency_maj: \"pounds\" fractional_part: \"one\"  currency_min: "
           "\"penny\" preserve_order: true }"}}},
        {U"$.99", {{4, "money { fractional_part: \"ninety nine\"" + cents}}},
        {U"$0.50", {{2, whole("dollars", "zero")}, {5, "money { fractional_part: \"fifty\"" + cents}}},
        {U"$5.5",
         {{2, whole("dollars", "five")},
          {4, "money { integer_part: \"five\" currency_maj: \"dollars\" fractional_part: \"fifty\"" + cents}}},
        {U"$5.05",
         {{2, whole("dollars", "five")},
          {5, "money { integer_part: \"five\" currency_maj: \"dollars\" fractional_part: \"five\"" + cents}}},
        {U"$05.50", {}},
        {U"$1.234",
         {{2, whole("dollar", "one")},
          {6, "money { currency_maj: \"dollars\" integer_part: \"one\"  fractional_part: \"two three four\" }"}}},
        {U"$.125", {{5, "money { currency_maj: \"dollars\"  fractional_part: \"one two five\" }"}}},
        {U"\u00A55.25", {{2, whole("yen", "five")}}},
        {U"US$0.01",
         {{4, whole("US" + NBSP + "dollars", "zero")},
          {7, "money { fractional_part: \"one\"  currency_min: \"cent\" preserve_order: true }"}}},
        {U"$15/hr",
         {{6, "money { currency_maj: \"dollars\" integer_part: \"fifteen\" morphosyntactic_features: \"per hour\" }"}}},
        {U"$15 /hr", {{3, whole("dollars", "fifteen")}}},
        {U"nzd5", {{4, whole("new" + NBSP + "zealand" + NBSP + "dollars", "five")}}},
        {U"NZD5", {}},
        {U"$ 5", {}},
        {U"5$", {}},
        {U"$2.5M",
         {{2, whole("dollars", "two")},
          {5,
           "money { currency_maj: \"dollars\" integer_part: \"two\"  fractional_part: \"five\"quantity: \"million\" "
           "}"}}},
    };
    const money::Money tagger;
    for (const Case & c : cases) {
        EXPECT_EQ(texts(tagger, c.text), c.texts) << utf8(c.text);
    }
}

TEST(EnglishMoney, MinorReadingsWeighLess) {
    for (const Proposal & p : propose(money::Money(), U"$0.50")) {
        // End 5 is the fifty cents reading at 1099900; end 2 is "zero dollars" at 1100010, a
        // difference of 110.
        EXPECT_EQ(std::get<1>(p), std::get<0>(p) == 5 ? 1100000 - 100 : 1100010) << std::get<0>(p);
    }
}

TEST(EnglishMoney, MaterializedTextsEqualTheFullPass) {
    const money::Money tagger;
    for (const std::u32string chars : {U"$1,200.50", U"\u20AC1.01/kg", U"$2.5 million", U"$.125", U"$0.05", U"$1"}) {
        const std::vector<Proposal> full = propose(tagger, chars);
        // With an empty list the loop below would check nothing and still pass.
        ASSERT_FALSE(full.empty()) << utf8(chars);
        std::vector<talvex_textnorm::lattice::Candidate> out;
        // Cleared before the lazy pass, so no reading stashed by earlier work can supply a text.
        lazy::clear_stash();
        {
            // The guard lives only in this block: candidates runs lazily, and materialize runs
            // after the guard is gone.
            const lazy::Restore guard(true, lazy::NO_TARGET, 0);
            tagger.candidates(chars, 0, out);
        }
        // The loop pairs both lists by index, so the counts must agree before full[i] is read.
        ASSERT_EQ(out.size(), full.size());
        for (size_t i = 0; i < out.size(); ++i) {
            tagger.materialize(chars, 0, out[i]);
            EXPECT_EQ(out[i].text, std::get<2>(full[i])) << utf8(chars);
        }
    }
}

TEST(EnglishMoneyRange, JoinsTwoAmountsWithTo) {
    const money::MoneyRange tagger;
    const std::u32string chars = U"$5-$10";
    // The text closes one tokens block and opens others, so its braces balance only when it is
    // placed inside an outer "tokens { }".
    const std::string left = "money { currency_maj: \"dollars\" integer_part: \"five\" } } tokens { name: \"to\" } ";
    // The union keeps only the candidate that ends at a boundary.
    EXPECT_EQ(texts(tagger, chars),
              (std::vector<std::pair<size_t, std::string>>{
                  {5, left + "tokens { money { currency_maj: \"dollar\" integer_part: \"one\" }"},
                  {6, left + "tokens { money { currency_maj: \"dollars\" integer_part: \"ten\" }"}}));
    // Refused here are spaces around the hyphen, a first amount without a currency, and a second
    // amount that is absent or not a number.
    for (const std::u32string text : {U"$5 - $10", U"5-$10", U"$5-", U"$5-x"}) {
        EXPECT_EQ(propose(tagger, text), std::vector<Proposal>{}) << utf8(text);
    }
    // A second amount without a currency takes the first one's.
    EXPECT_EQ(texts(tagger, U"$5-10"), (std::vector<std::pair<size_t, std::string>>{
                                           {5, left + "tokens { money { currency_maj: \"dollars\" integer_part: \"ten\" }"}}));
    // The last proposal is the one ending at 6, which covers the whole text.
    const Proposal whole_range = propose(tagger, chars).back();
    // Only the end and the weight are handed over; materialize has to find the reading again from
    // these and the characters.
    talvex_textnorm::lattice::Candidate c{"", std::get<0>(whole_range), std::get<1>(whole_range), 0};
    tagger.materialize(chars, 0, c);
    EXPECT_EQ(c.text, std::get<2>(whole_range));
}
